// The rule check over the rows of the predefined panel, the small tests it
// is made of, and its length messages.
#include <gtest/gtest.h>

#include "dialog/Validate.h"
#include "row_fixture.h"

namespace {

// One text and the verdict expected of it. The loop prints the text in quotes when it fails, so
// that an empty text or a trailing blank can be seen.
struct DateCase {
  const char* text;
  bool valid;
};

TEST(IsValidDate, AcceptsEightCharactersOfYearMonthDayInRange) {
  // Eight characters are the first condition: "4-04-27" has seven, "04-04-27 " nine and
  // "2004-04-27" ten. The separators are not tested, so "04x04x27" passes, and each two-character
  // field is read leniently: " 4", "+4" and "4a" all count as a year in range. "-4-04-27" has the
  // right length but still fails.
  const DateCase cases[] = {
      {"04-04-27", true},  {"04/04/27", true},   {"04-02-31", true},    {"99-12-31", true},
      {"01-01-01", true},  {"04x04x27", true},   {" 4-04-27", true},    {"+4-04-27", true},
      {"4a-04-27", true},  {"00-04-27", false},  {"04-13-01", false},   {"04-00-01", false},
      {"04-04-00", false}, {"04-04-32", false},  {"4-04-27", false},    {"2004-04-27", false},
      {"", false},         {"-4-04-27", false},  {"ab-cd-ef", false},   {"04-04-27 ", false},
  };
  for (const DateCase& c : cases) EXPECT_EQ(IsValidDate(c.text), c.valid) << '"' << c.text << '"';
}

TEST(IsValidYMD, BoundsEachNumberOnItsOwn) {
  // Days run from 1 to 31, months from 1 to 12 and years from 1 to 99. The refusals below step one
  // past a single bound while the other two numbers stay in range, so each failure points to one
  // bound.
  EXPECT_TRUE(IsValidYMD(1, 1, 1));
  EXPECT_TRUE(IsValidYMD(31, 12, 99));
  EXPECT_TRUE(IsValidYMD(31, 2, 4));  // the day is not tested against the month
  EXPECT_FALSE(IsValidYMD(0, 1, 1));
  EXPECT_FALSE(IsValidYMD(32, 1, 1));
  EXPECT_FALSE(IsValidYMD(1, 0, 1));
  EXPECT_FALSE(IsValidYMD(1, 13, 1));
  EXPECT_FALSE(IsValidYMD(1, 1, 0));
  EXPECT_FALSE(IsValidYMD(1, 1, 100));
  // The arguments come day first: a valid day/month/year in another order fails.
  EXPECT_FALSE(IsValidYMD(4, 27, 4));
}

struct MandatoryCase {
  char flag;
  const char* text;
  bool filled;
};

TEST(IsMandatoryFilled, RefusesOnlyEmptyOrDefaultTextOfAMandatoryRow) {
  const MandatoryCase cases[] = {
      {'Y', "", false},     {'Y', "-??\?-", false}, {'Y', "x", true},     {'Y', " -??\?-", true},
      {'Y', "-??\?", true},  {'Y', "-!!!-", true},  {'N', "", true},      {'N', "-??\?-", true},
      {'y', "", true},      {'y', "-??\?-", true},  {'\0', "", true},
  };
  for (const MandatoryCase& c : cases) {
    EXPECT_EQ(IsMandatoryFilled(c.flag, c.text), c.filled) << c.flag << " \"" << c.text << '"';
  }
}

TEST(LengthMessage, DiffersByTheBlankAfterParameterAndEndsWithABlank) {
  // The count in the first parentheses is taken from the value itself ("abcdef" gives 6), the one
  // in the last is the limit passed in. True as first argument drops the blank after "Parameter:",
  // the wording used for rows the model does not have yet.
  EXPECT_EQ(LengthMessage(false, "PART_NO", "abcdef", 5).str(),
            "ERROR:- Parameter: PART_NO, value: abcdef(6) - exceeds the character length limit (5) ");
  EXPECT_EQ(LengthMessage(true, "PART_NO", "abcdef", 5).str(),
            "ERROR:- Parameter:PART_NO, value: abcdef(6) - exceeds the character length limit (5) ");
}

TEST(NameLengthMessage, NamesTheHostLimit) {
  // One character more than the 31 the message names. The limit is no argument here: the function
  // supplies it.
  const CString name(std::string(32, 'N'));
  EXPECT_EQ(NameLengthMessage(true, name).str(),
            "ERROR:- Parameter:" + std::string(32, 'N') + "(32) - exceeds the character length limit (31) ");
  EXPECT_EQ(NameLengthMessage(false, name).str(),
            "ERROR:- Parameter: " + std::string(32, 'N') + "(32) - exceeds the character length limit (31) ");
}


// The rule check: rows of edit boxes in a window, their records in the
// tables, the message boxes it shows.
class ValidateParamsTest : public RowFixture {
 protected:
  // Reads the rows as an update does and checks them.
  bool Check() {
    // Kept in a member because the check writes its corrections back into these rows, and the
    // tests compare them with what the controls show. After a Reset they are still the old rows
    // until the next Check.
    rows_ = ReadShownRows();
    return ValidateParams(rows_);
  }

  std::vector<ShownRow> rows_;
};

const char kNotice[] =
    "The ProEngineer version is incorrect. The application will change \"SYS_VER\" parameter value to "
    "\"PRO/E 2001\".";
const char kBadDate[] = "CREATION_DATE parameter value format is incorrect. The format should be YY-MM-DD.";
// \x92 is a single byte, the curly apostrophe of Windows code page 1252. The escape ends before
// the "t", which is no hexadecimal digit.
const char kMismatch[] =
    "WARNING!: MATERIAL_NAME_1 parameter doesn\x92t match with the assigned material in the part. The material "
    "name defined for the part will overwrite the entered value.";

std::string Mandatory(const std::string& name) {
  return "ERROR:- Parameter: " + name +
         ", is a mandatory parameter. Please enter a value which is neither a NULL value nor a \"-??\?-\" string";
}

TEST_F(ValidateParamsTest, PassesAtOnceWhenNoEditRowIsPresent) {
  EXPECT_TRUE(Check());
  // Mandatory and empty, this row would fail the check if it were present; clearing the flag alone
  // takes it out.
  Row("PART_NO", 5, 'Y', "").present = false;
  ChoiceRow("FINISH", {"", "-??\?-"});
  EXPECT_TRUE(Check());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ValidateParamsTest, SysVerIsCorrectedUnlessItReadsTheVersionInAnyCase) {
  struct Case {
    const char* text;
    bool notice;
    std::string shown;
  };
  // Case is ignored but blanks are not: this rule compares the untrimmed text, so one blank before
  // or after the version brings the notice. A correction is no failure, and the check still
  // passes.
  const Case cases[] = {
      {"pro/e 2001", false, "pro/e 2001"},
      {"PRO/E 2001", false, "PRO/E 2001"},
      {" PRO/E 2001", true, "PRO/E 2001"},
      {"PRO/E 2001 ", true, "PRO/E 2001"},
      {"", true, "PRO/E 2001"},
  };
  for (const Case& c : cases) {
    Reset();
    Row("SYS_VER", 20, 'N', c.text);
    EXPECT_TRUE(Check()) << c.text;
    // The correction has to reach both places: the control the user sees and the row that was
    // read.
    EXPECT_EQ(Text(0), c.shown);
    EXPECT_EQ(rows_[0].text.str(), c.shown);
    EXPECT_EQ(boxes_, c.notice ? Boxes{ErrorBox(kNotice)} : Boxes{}) << c.text;
  }
}

TEST_F(ValidateParamsTest, ACorrectedSysVerIsMeasuredAsTheVersion) {
  // The typed "x" would fit the limit of 5. It is replaced first, and the ten characters of "PRO/E
  // 2001" are then measured and refused, so the notice comes before the length error. The name is
  // matched in any case but shown as the row spells it.
  Row("sys_ver", 5, 'Y', "x");
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, (Boxes{ErrorBox(kNotice), ErrorBox("ERROR:- Parameter: sys_ver, value: PRO/E 2001(10) - "
                                                        "exceeds the character length limit (5) ")}));
}

TEST_F(ValidateParamsTest, CreationDateMustBeADateWhateverItsFlag) {
  // " 04/04/27 " is ten characters long as typed; it passes both the date rule and the limit of 8
  // because both see the trimmed text.
  for (const char* text : {"04-04-27", " 04/04/27 ", "04-02-31"}) {
    Reset();
    Row("CREATION_DATE", 8, 'N', text);
    EXPECT_TRUE(Check()) << text;
  }
  // The limit of 20 leaves room for each of these, so it is the date rule that refuses them. The
  // empty text fails too, although the row is not mandatory.
  for (const char* text : {"", "00-04-27", "4-04-27", "2004-04-27"}) {
    Reset();
    Row("Creation_Date", 20, 'N', text);
    EXPECT_FALSE(Check()) << text;
    EXPECT_EQ(boxes_, Boxes{ErrorBox(kBadDate)}) << text;
  }
}

TEST_F(ValidateParamsTest, MandatoryRowsNeedATextThatIsNotTheDefault) {
  // Trimming turns each of these into the default text or the empty text, the two that a mandatory
  // row may not hold.
  for (const char* text : {"-??\?-", "  -??\?-  ", "   ", ""}) {
    Reset();
    Row("DESIGNER", 10, 'Y', text);
    EXPECT_FALSE(Check()) << '"' << text << '"';
    EXPECT_EQ(boxes_, Boxes{ErrorBox(Mandatory("DESIGNER"))});
  }
  Reset();
  Row("NOTE", 3, 'N', "");
  Row("DESIGNER", 10, 'Y', " ab ");
  EXPECT_TRUE(Check());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ValidateParamsTest, LengthIsOfTheTrimmedTextWordedByTheRowsKind) {
  // Five characters as typed, three once trimmed, which is just the limit.
  Row("PART_NO", 3, 'N', " abc ");
  EXPECT_TRUE(Check());
  EXPECT_EQ(Text(0), " abc ");  // the check changes no text it does not correct

  Reset();
  Row("PART_NO", 5, 'N', "abcdef");
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, Boxes{ErrorBox("ERROR:- Parameter: PART_NO, value: abcdef(6) - exceeds the character length "
                                   "limit (5) ")});

  Reset();
  // The same text and limit as above; only the flag changes, and with it the blank after
  // "Parameter:".
  Row("PART_NO", 5, 'N', "abcdef").notInModel = true;
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, Boxes{ErrorBox("ERROR:- Parameter:PART_NO, value: abcdef(6) - exceeds the character length "
                                   "limit (5) ")});
}

TEST_F(ValidateParamsTest, NoRowTakesMoreThanTheHostsStringField) {
  // The table allows 200, but the host's 83 is smaller and decides: 83 characters pass, 90 fail,
  // and the message names 83 rather than 200.
  Row("REMARK", 200, 'N', std::string(83, 'r'));
  EXPECT_TRUE(Check());

  Reset();
  Row("REMARK", 200, 'N', std::string(90, 'r'));
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, Boxes{ErrorBox("ERROR:- Parameter: REMARK, value: " + std::string(90, 'r') +
                                   "(90) - exceeds the character length limit (83) ")});
}

TEST_F(ValidateParamsTest, MaterialName1FollowsTheOnlyMaterialOfThePart) {
  Materials({"Steel_S235"});
  // Blanks around the name and its case do not count as a difference, so no warning is shown.
  Row("MATERIAL_NAME_1", 20, 'N', " steel_s235 ");
  EXPECT_TRUE(Check());
  EXPECT_TRUE(boxes_.empty());

  Reset();
  Materials({"Steel_S235"});
  // "Brass" would just fit the limit of 5. The part's material replaces it first, and the ten
  // characters of "Steel_S235" then fail the length rule. The replacement stays in the control and
  // in the row although the check fails.
  Row("MATERIAL_NAME_1", 5, 'N', "Brass");
  EXPECT_FALSE(Check());
  EXPECT_EQ(Text(0), "Steel_S235");
  EXPECT_EQ(rows_[0].text.str(), "Steel_S235");
  EXPECT_EQ(boxes_, (Boxes{WarningBox(kMismatch), ErrorBox("ERROR:- Parameter: MATERIAL_NAME_1, value: "
                                                           "Steel_S235(10) - exceeds the character length limit (5) ")}));
}

TEST_F(ValidateParamsTest, MaterialName1WarnsWithoutOneMaterialAndGoesOn) {
  struct Case {
    std::vector<std::string> materials;
    bool added;
    const char* warning;
  };
  // The number of materials and whether the row was added select the warning: none or several,
  // each worded differently for a row the model has and for an added one. In all four cases the
  // typed text stays and the check passes.
  const Case cases[] = {
      {{}, false, " Material_Name_1 Parameter is not Defined. Ignoring this Parameter"},
      {{},
       true,
       "WARNING!: Since there is no material defined inside the Part, it is an invalid part. Please define a "
       "material to this part. The application will ignore MATERIAL_NAME_1 parameter."},
      {{"A", "B"}, false, "WARNING: The part cannot have more than one material definitions.Please Correct the part."},
      {{"A", "B", "C"},
       true,
       "WARNING! : The part cannot have more than one material definitions.Please Correct the part."},
  };
  for (const Case& c : cases) {
    Reset();
    Materials(c.materials);
    Row("MATERIAL_NAME_1", 20, 'N', "Brass").notInModel = c.added;
    EXPECT_TRUE(Check());
    EXPECT_EQ(Text(0), "Brass");
    EXPECT_EQ(boxes_, Boxes{WarningBox(c.warning)});
  }
  // A mandatory one added with nothing typed warns, then fails.
  Reset();
  // The warning does not excuse the row from the remaining rules: its empty text still fails as
  // mandatory.
  Row("MATERIAL_NAME_1", 20, 'Y', "").notInModel = true;
  EXPECT_FALSE(Check());
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1], ErrorBox(Mandatory("MATERIAL_NAME_1")));
}

TEST_F(ValidateParamsTest, OnlyTheFirstFailureIsShownAndLaterRowsStayUntouched) {
  // The first row is corrected and the check goes on; the second fails and ends it. The third,
  // seven characters against a limit of 2, brings no message, and the last keeps "later". The
  // correction already made to the first row is not undone.
  Row("SYS_VER", 20, 'N', "old");
  Row("DESIGNER", 10, 'Y', "");
  Row("PART_NO", 2, 'N', "toolong");
  Row("SYS_VER", 20, 'N', "later");
  EXPECT_FALSE(Check());
  EXPECT_EQ(boxes_, (Boxes{ErrorBox(kNotice), ErrorBox(Mandatory("DESIGNER"))}));
  EXPECT_EQ(Text(0), "PRO/E 2001");
  EXPECT_EQ(Text(3), "later");
}

// What a row shows after it was read (typed, or a ZELM file applied, while
// a message is open) is left to the next update.
TEST_F(ValidateParamsTest, ChecksTheTextsReadNotWhatTheRowsShowLater) {
  Row("DESIGNER", 10, 'Y', "Ann");
  Row("SYS_VER", 20, 'N', "PRO/E 2001");
  std::vector<ShownRow> rows = ReadShownRows();
  // Were the controls read again during the check, the emptied mandatory row would fail and "old"
  // would bring the version notice. Neither happens, and the control keeps "old" because nothing
  // was corrected.
  g_editCtrls[0]->SetWindowText("");
  g_editCtrls[1]->SetWindowText("old");
  EXPECT_TRUE(ValidateParams(rows));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(rows[0].text.str(), "Ann");
  EXPECT_EQ(Text(1), "old");
}

TEST_F(ValidateParamsTest, ARowItsPanelDidNotBuildIsPassedOver) {
  Row("DESIGNER", 10, 'Y', "");
  // The record stays, mandatory and empty; only its edit control goes. Without a control there is
  // no text to check, so the row cannot fail.
  DropEdit(0);
  EXPECT_TRUE(Check());
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
