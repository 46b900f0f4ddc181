#pragma once
// Whole files as bytes: written and read in binary mode, so that a test
// controls its line ends and sees them as they landed on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The bytes of the file; the empty text when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with the bytes.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
