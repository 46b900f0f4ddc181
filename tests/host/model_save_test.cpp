#include "ModelSave.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ModelFile.h"
#include "TempDir.h"
#include "host_fixture.h"

namespace {

const char kText[] = "kind part\nmaterial STEEL\nstring PART_NO A-100\ndouble MASS 2.5\n";

class ModelSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_ / "part.prt").string();
    WriteText(path_, kText);
    std::string error;
    ASSERT_TRUE(host::ReadModelFile(path_, model_, error)) << error;
    model_.params[0].text = "B-200";
  }

  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  TempDir m_temp{"model_save"};
  const std::filesystem::path dir_ = m_temp.folder();
  std::string path_;
  host::HostModel model_;
};

TEST_F(ModelSaveTest, ReplacesTheFileAndKeepsItsMode) {
  chmod(path_.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(host::SaveModelFile(model_, error)) << error;
  EXPECT_EQ(ReadText(path_), "kind part\nmaterial STEEL\nstring PART_NO B-200\ndouble MASS 2.5\n");
  struct stat st{};
  stat(path_.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesInDir(), 1u) << "no temporary file is left";
}

TEST_F(ModelSaveTest, AFileItsOwnerMayNotWriteIsReadOnlyEvenForRoot) {
  chmod(path_.c_str(), 0444);
  std::string error;
  EXPECT_FALSE(host::SaveModelFile(model_, error));
  EXPECT_EQ(error, "cannot save '" + path_ + "': the file is read-only");
  EXPECT_EQ(ReadText(path_), kText);
}

TEST_F(ModelSaveTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
  // Writes past 16 bytes fail with EFBIG, for root too.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  const bool saved = host::SaveModelFile(model_, error);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "cannot save '" + path_ + "': File too large");
  EXPECT_EQ(ReadText(path_), kText);
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(ModelSaveTest, AMissingFolderFails) {
  model_.path = (dir_ / "gone" / "part.prt").string();
  std::string error;
  EXPECT_FALSE(host::SaveModelFile(model_, error));
  EXPECT_EQ(error, "cannot save '" + model_.path + "': No such file or directory");
}

TEST_F(ModelSaveTest, ALinkStaysALink) {
  const std::string link = (dir_ / "link.prt").string();
  std::filesystem::create_symlink(path_, link);
  model_.path = link;
  std::string error;
  ASSERT_TRUE(host::SaveModelFile(model_, error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_NE(ReadText(path_).find("B-200"), std::string::npos);
}

}  // namespace
