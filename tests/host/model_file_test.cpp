#include "ModelFile.h"

#include <gtest/gtest.h>

#include "toolkit/ProToolkit.h"

namespace {

using host::HostModel;

HostModel Parse(const std::string& text) {
  HostModel model;
  std::string error;
  EXPECT_TRUE(host::ParseModel("m.prt", text, model, error)) << error;
  return model;
}

std::string ErrorOf(const std::string& text) {
  HostModel model;
  std::string error;
  EXPECT_FALSE(host::ParseModel("m.prt", text, model, error)) << text;
  return error;
}

TEST(ModelFile, ReadsEveryItemKeepingValuesAsTheyAre) {
  HostModel m = Parse(
      "# a comment\n"
      "kind part\n"
      "\n"
      "material STEEL\n"
      "string NOTE  two  blanks \n"
      "string EMPTY \n"
      "string BARE\n"
      "string BYTES \x80\xFF\r\n"
      "double MASS -2.5e3\n"
      "integer COUNT 4\n"
      "bool OK yes\n");
  EXPECT_EQ(m.kind, PRO_MDL_PART);
  EXPECT_EQ(m.materials, std::vector<std::string>{"STEEL"});
  ASSERT_EQ(m.params.size(), 7u);
  EXPECT_EQ(m.params[0].text, " two  blanks ");
  EXPECT_EQ(m.params[1].text, "");
  EXPECT_EQ(m.params[2].text, "");
  EXPECT_EQ(m.params[3].text, "\x80\xFF\r");
  EXPECT_EQ(host::ValueOf(m.params[4]).d, -2500.0);
  EXPECT_EQ(host::ValueOf(m.params[5]).i, 4);
  EXPECT_EQ(host::ValueOf(m.params[6]).i, 1);
  EXPECT_EQ(m.Find("note"), &m.params[0]);
}

TEST(ModelFile, KindsByNameOrNumber) {
  EXPECT_EQ(Parse("kind assembly\n").kind, PRO_MDL_ASSEMBLY);
  EXPECT_EQ(Parse("kind drawing").kind, PRO_MDL_DRAWING);
  HostModel other = Parse("kind 7\nstring A b\n");
  EXPECT_EQ(other.kind, 7);
  EXPECT_EQ(host::FormatModel(other), "kind 7\nstring A b\n");
}

TEST(ModelFile, RefusesBrokenFilesNamingTheLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "m.prt:1: expected the kind, got the end of the file"},
      {"# only\n\n", "m.prt:3: expected the kind, got the end of the file"},
      {"string A b\n", "m.prt:1: the first item must be the kind"},
      {"kind part\nkind part\n", "m.prt:2: a second kind"},
      {"kind gear\n", "m.prt:1: unknown kind 'gear'"},
      {"kind part \n", "m.prt:1: unknown kind 'part '"},
      {"kind part\nstrng A b\n", "m.prt:2: unknown item 'strng'"},
      {"kind assembly\nmaterial STEEL\n", "m.prt:2: materials belong to parts only"},
      {"kind part\nmaterial \n", "m.prt:2: missing name"},
      {"kind part\nmaterial TWO WORDS\n", "m.prt:2: name 'TWO WORDS' holds a blank or a control character"},
      {"kind part\nstring " + std::string(32, 'N') + " v\n",
       "m.prt:2: name '" + std::string(32, 'N') + "' is longer than 31 characters"},
      {"kind part\nstring A " + std::string(84, 'v') + "\n", "m.prt:2: string value longer than 83 characters"},
      {"kind part\nstring A x\nstring a y\n", "m.prt:3: parameter 'a' appears twice"},
      {"kind part\ndouble M 2,5\n", "m.prt:2: '2,5' is not a number"},
      {"kind part\ndouble M inf\n", "m.prt:2: 'inf' is not a number"},
      {"kind part\ninteger N 4.0\n", "m.prt:2: '4.0' is not an integer"},
      {"kind part\ninteger N 99999999999\n", "m.prt:2: '99999999999' is not an integer"},
      {"kind part\nbool B YES\n", "m.prt:2: 'YES' is not yes or no"},
      {std::string("kind part\nstring A a\0b\n", 22), "m.prt:2: the line holds a NUL byte"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error);
}

TEST(ModelFile, LimitsAreInclusive) {
  HostModel m = Parse("kind part\nstring " + std::string(31, 'N') + " " + std::string(83, 'v') + "\n");
  EXPECT_EQ(m.params.at(0).text.size(), 83u);
}

TEST(ModelFile, AFileWithoutCommentsFormatsBackByteForByte) {
  const std::string text =
      "kind part\nmaterial STEEL\nmaterial BRASS\nstring A  x \nstring E \ndouble M 2.50\n"
      "integer N -04\nbool B no\n";
  EXPECT_EQ(host::FormatModel(Parse(text)), text);
}

TEST(ModelFile, AMissingFileIsNamed) {
  HostModel m;
  std::string error;
  EXPECT_FALSE(host::ReadModelFile("/nonexistent/x.prt", m, error));
  EXPECT_EQ(error, "cannot open model file '/nonexistent/x.prt': No such file or directory");
}

}  // namespace
