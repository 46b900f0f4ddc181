// The two merges of a load on tables of growing size. Each reports the time
// per par-table row, which stays about the same as the tables grow when the
// cost grows with the input.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "data/Records.h"
#include "data/SpecialNames.h"
#include "data/Tables.h"

namespace {

constexpr int kValuesPerList = 4;

// A name of the kind a par table holds, for row i.
std::string RowName(int i) {
  char name[kNameMax + 1];
  std::snprintf(name, sizeof name, "PARAM_%05d", i);
  return name;
}

// The same name in another letter case, as a model or param_table may give it.
std::string LowerName(int i) {
  char name[kNameMax + 1];
  std::snprintf(name, sizeof name, "param_%05d", i);
  return name;
}

// rows predefined parameters, mandatory and missing as the reader makes them.
void FillPredefs(PredefParam& first, int rows) {
  RecordAppender<PredefParam> records(first);
  for (int i = 0; i < rows; ++i) {
    PredefParam& param = records.Add();
    param.name = RowName(i);
    param.value = kUnfilledValue;
    param.maxLength = 20;
    param.mandatoryFlag = 'Y';
    param.allowedValues.assign(1, std::string());
  }
}

// A model that has every other row's parameter and as many of its own.
int FillModels(ModelParam& first, int rows) {
  RecordAppender<ModelParam> records(first);
  int count = 0;
  for (int i = 0; i < rows; ++i, ++count) {
    ModelParam& model = records.Add();
    model.name = i % 2 == 0 ? LowerName(i) : "MODEL_ONLY_" + std::to_string(i);
    model.value = "value " + std::to_string(i);
    model.modelOnly = true;
  }
  return count;
}

// A choice list for every other row, of a few values each.
int FillChoiceLists(ChoiceList& first, int rows) {
  RecordAppender<ChoiceList> records(first);
  int count = 0;
  for (int i = 0; i < rows; i += 2, ++count) {
    ChoiceList& list = records.Add();
    list.name = LowerName(i);
    for (int v = 0; v < kValuesPerList; ++v) list.values.push_back("choice " + std::to_string(v));
    list.valueCount = kValuesPerList;
  }
  return count;
}

// Times merge on rows predefined parameters and the table that fill makes
// for them. Running a merge again on the same records does the same work, so
// the tables are built once outside the timed loop.
template <typename Table, typename Fill, typename Merge>
void TimeMerge(benchmark::State& state, Fill fill, Merge merge) {
  const int rows = static_cast<int>(state.range(0));
  PredefParam predefs;
  FillPredefs(predefs, rows);
  Table table;
  const int count = fill(table, rows);
  for (auto _ : state) {
    merge(predefs, rows, table, count);
    benchmark::DoNotOptimize(predefs);
  }
  state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MergeModelParams(benchmark::State& state) {
  TimeMerge<ModelParam>(state, FillModels, [](PredefParam& predefs, int rows, ModelParam& models, int count) {
    MergeModelParams(models, count, predefs, rows);
  });
}

void BM_AttachChoiceLists(benchmark::State& state) {
  TimeMerge<ChoiceList>(state, FillChoiceLists, AttachChoiceLists);
}

BENCHMARK(BM_MergeModelParams)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_AttachChoiceLists)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
