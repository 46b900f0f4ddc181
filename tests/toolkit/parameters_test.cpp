/*
 * ToolkitMakeParamvalue fills a ProParamvalue from a pointer and a type code. The code decides how
 * the pointer is read and which union member receives the value, so pointer and code must agree.
 * Strings must fit whole, and input that can't be used gives PRO_TK_BAD_INPUTS.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/ProToolkit.h"

namespace {

TEST(MakeParamvalue, CopiesAStringOfUpToEightyThreeCharacters) {
  ProParamvalue value;
  // 83 characters and the closing zero take 84 elements, the most that is accepted; the next test
  // goes one over.
  const std::wstring text(83, L'v');
  ASSERT_EQ(ToolkitMakeParamvalue(&value, text.c_str(), PRO_PARAM_STRING), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.type, PRO_PARAM_STRING);
  EXPECT_EQ(std::wstring(value.value.s_val), text);
}

TEST(MakeParamvalue, RefusesALongerStringRatherThanCutIt) {
  ProParamvalue value;
  // Set beforehand, so that the 0 expected below proves that the refusal cleared the type.
  value.type = PRO_PARAM_STRING;
  const std::wstring text(84, L'v');
  EXPECT_EQ(ToolkitMakeParamvalue(&value, text.c_str(), PRO_PARAM_STRING), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(value.type, 0) << "a value of no type, which no call accepts";
}

TEST(MakeParamvalue, OtherTypesTakeTheirUnionMember) {
  ProParamvalue value;
  const double d = 2.5;
  ASSERT_EQ(ToolkitMakeParamvalue(&value, &d, PRO_PARAM_DOUBLE), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.value.d_val, 2.5);
  const int i = -4;
  ASSERT_EQ(ToolkitMakeParamvalue(&value, &i, PRO_PARAM_INTEGER), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.value.i_val, -4);
  // A boolean is read through a pointer to short and lands in l_val, unlike the int of
  // PRO_PARAM_INTEGER.
  const short yes = 1;
  ASSERT_EQ(ToolkitMakeParamvalue(&value, &yes, PRO_PARAM_BOOLEAN), PRO_TK_NO_ERROR);
  EXPECT_EQ(value.type, PRO_PARAM_BOOLEAN);
  EXPECT_EQ(value.value.l_val, 1);
}

TEST(MakeParamvalue, RefusesUnknownTypesAndMissingPointers) {
  ProParamvalue value;
  const int i = 1;
  EXPECT_EQ(ToolkitMakeParamvalue(&value, &i, 54), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ToolkitMakeParamvalue(nullptr, &i, PRO_PARAM_INTEGER), PRO_TK_BAD_INPUTS);
  EXPECT_EQ(ToolkitMakeParamvalue(&value, nullptr, PRO_PARAM_STRING), PRO_TK_BAD_INPUTS);
}

}  // namespace
