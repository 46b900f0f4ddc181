#pragma once
// The shared records of one press of the QUORVEL button. Lists are singly
// linked, filled in file order and walked by their counts; each record owns
// the rest of its list through `next`.
#include <memory>
#include <string>
#include <vector>

// Limits of the records, in characters (terminator not counted).
constexpr int kConfigTokenMax = 99;    // a key or value of Quorvel.ini
constexpr int kNameMax = 32;           // a parameter name of a table or ZELM file
constexpr int kZelmValueMax = 256;     // a value of a ZELM file
constexpr int kMaxAllowedValues = 250; // values of a choice list
constexpr int kMaxMaterials = 250;     // materials of a part

// Releases the rest of a list one node at a time, so a long list never
// recurses through the destructors.
template <typename Node>
void ReleaseRest(std::unique_ptr<Node>& next) {
  std::unique_ptr<Node> p = std::move(next);
  while (p) p = std::move(p->next);
}

// Walks one of the lists by its count, as every list is walked; a link that
// ends early ends the walk too. visit takes the record and its position.
template <typename Node, typename Visit>
void ForEachRecord(Node* first, int count, Visit visit) {
  Node* node = first;
  for (int i = 0; node && i < count; ++i, node = node->next.get()) visit(*node, i);
}

// Fills a list in file order. A list always has its first record, made by
// its owner: the first Add gives that record, each later one a new record
// linked after the one added last.
template <typename Node>
class RecordAppender {
 public:
  explicit RecordAppender(Node& first) : m_first(first) {}

  Node& Add() {
    if (!m_last) return *(m_last = &m_first);
    m_last->next = std::make_unique<Node>();
    m_last = m_last->next.get();
    return *m_last;
  }

  // The record added last; null before the first Add.
  Node* Last() const { return m_last; }

 private:
  Node& m_first;
  Node* m_last = nullptr;
};

struct ConfigPaths {
  std::string users;
  std::string teamDir;
  std::string partParam;
  std::string assyParam;
  std::string drawParam;
  std::string zelmTable;
  std::string paramTable;
  std::string matFiles;
};

struct ModelParam {
  std::string name;
  std::string value;
  bool modelOnly = false;
  std::unique_ptr<ModelParam> next;
  ~ModelParam() { ReleaseRest(next); }
};

struct MaterialList {
  std::vector<std::string> materialNames;  // at most kMaxMaterials
  int materialCount = 0;
};

struct PredefParam {
  std::string name;
  std::string value;
  std::vector<std::string> allowedValues;  // at most kMaxAllowedValues
  int maxLength = 0;
  bool present = false;
  bool hasChoices = false;
  bool notInModel = true;
  char mandatoryFlag = 'N';
  int allowedCount = 0;
  int selectedIndex = 0;
  std::unique_ptr<PredefParam> next;
  ~PredefParam() { ReleaseRest(next); }
};

struct ChoiceList {
  std::string name;
  std::vector<std::string> values;  // at most kMaxAllowedValues
  int valueCount = 0;
  std::unique_ptr<ChoiceList> next;
  ~ChoiceList() { ReleaseRest(next); }
};

struct ZelmEntry {
  std::string name;
  std::string value;
  std::unique_ptr<ZelmEntry> next;
  ~ZelmEntry() { ReleaseRest(next); }
};

struct ParamTables {
  int modelCount = 0;
  int predefCount = 0;
  int choiceListCount = 0;
  int zelmNameCount = 0;
  std::unique_ptr<ModelParam> modelParams;
  std::unique_ptr<PredefParam> predefParams;
  std::unique_ptr<ChoiceList> choiceLists;
  std::unique_ptr<ZelmEntry> zelmNames;
};

// The current press's records; null while none is held.
extern std::unique_ptr<ConfigPaths> g_pConfig;
extern std::unique_ptr<ParamTables> g_pTables;
extern std::unique_ptr<MaterialList> g_pMaterials;
// The list of the ZELM file read last, which outlives the dialogs.
extern std::unique_ptr<ZelmEntry> g_pZelmEntries;
extern int g_nZelmEntries;
