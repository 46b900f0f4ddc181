#pragma once
// The Windows C runtime's stdio, as the system's readers and writers use it:
// text mode by default ("r", "w", "a"; "b" for binary), where reading turns
// CR LF into "\n" and writing turns "\n" into CR LF; paths with backslashes
// (slashes too), letter case resolved as the Windows file system does, and
// the read-only attribute honoured.
#include <cstdarg>
#include <cstdio>

namespace crt {

struct FILE;

FILE* fopen(const char* path, const char* mode);
int fclose(FILE* file);
// Reads at most size - 1 characters, stopping after a "\n"; null at the end
// of the file or on an error, as fgets does.
char* fgets(char* buffer, int size, FILE* file);
int fputs(const char* text, FILE* file);
int fprintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
int vfprintf(FILE* file, const char* format, va_list args);
int fflush(FILE* file);
int feof(FILE* file);
// Non-zero once a read has failed (an I/O error, not the end of the file).
int ferror(FILE* file);
// The file's descriptor, and _commit: its written data handed to the disk
// before the call returns; 0, or -1 on failure.
int _fileno(FILE* file);
int _commit(int fd);

}  // namespace crt
