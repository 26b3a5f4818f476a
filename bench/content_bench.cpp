/*
 * Times the parsing and the merging of the level document at its shipped size and at ten times
 * that. Both benchmarks prepare their input through RepeatedContent before the timed loop, so
 * reading the asset and building the copies stay out of the figures.
 */
#include "data/content/content_documents.h"
#include "engine/resources/asset_files.h"
#include "support/platform_stage.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

/// The shipped level document with its content so many times over.
Json RepeatedContent(std::int64_t copies)
{
    constexpr int kNumbersPerCopy = 100'000;
    const Json shipped = ParseDocument(AssetFiles::Read("db.json").value())["General"]["data_worldwide"];
    Json document;
    for (int copy = 0; copy < copies; ++copy)
        for (const auto& list : shipped.items())
            for (Json entry : list.value()) {
                // XOR with one constant keeps different numbers different within a copy, and copy
                // 0 keeps the shipped ones. In copy 1, 5 becomes 100005 and 33 becomes 99969.
                for (const char* key : {"id", "levelNum"})
                    entry[key] = entry[key].get<int>() ^ (copy * kNumbersPerCopy);
                document[list.key()].push_back(std::move(entry));
            }
    return document;
}

void ParseContent(benchmark::State& state)
{
    const PlatformStage world;
    const std::string text = RepeatedContent(state.range(0)).dump();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(ParseDocument(text));
}
BENCHMARK(ParseContent)->ArgName("copies")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

/// Checking the document is included.
void MergeContent(benchmark::State& state)
{
    state.SetLabel(state.range() == 1 ? "" : "goal: at most twelve times the above");
    const PlatformStage world;
    const Json document = RepeatedContent(state.range(0));
    LevelsDataBase record;
    // The record is filled first, so each timed pass merges a document whose entries it has been
    // given already.
    ContentDocuments::FillLevels(record, ReadLevelDocument(document), {});
    for ([[maybe_unused]] auto iteration : state)
        ContentDocuments::MergeLevels(record, ReadLevelDocument(document), {});
    state.counters["levels"] = static_cast<double>(record.levelProgresses.size());
}
BENCHMARK(MergeContent)->ArgName("copies")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
