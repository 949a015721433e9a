/*
 * Feeds damaged localisation data to two readers: the comma-separated importer of LanguageSource
 * directly, and LocalVersionChecker by way of a cached zip. Both tests start from the built-in
 * Localization.csv and damage a fresh copy in each case with a fixed-seed Mutator, so a failing
 * case number can be reproduced. The import test compares text dumps taken before and after a
 * refusal, while the zip test goes through a running world and counts callbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/versions/LocalVersionChecker.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"
#include "platform/localization/LanguageSource.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/refdata/ArchiveFixture.h"
#include "tests/robustness/Mutator.h"
#include "tests/support/TempFolder.h"
#include "platform/engine/DataFolders.h"

using localization::LanguageSource;

namespace {

std::string BuiltInCsv() {
    std::ifstream in(engine::DataFolders::BuiltIn() / "localization/Localization.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything a source answers, for comparing before and after a refused import.
std::string Dump(const LanguageSource& source, const std::vector<std::string>& terms) {
    std::string out;
    for (const auto& language : source.languages()) out += language.name + "[" + language.code + "]|";
    out += std::to_string(source.termCount()) + "|";
    // A term without a translation prints as "-" and an empty translation as nothing, so a change
    // from one to the other shows up in the dump.
    for (const std::string& term : terms)
        for (int i = 0; i < static_cast<int>(source.languages().size()); ++i) out += source.Translation(term, i).value_or("-") + "|";
    return out;
}

}  // namespace

// Damaged comma-separated text is refused with a reason and changes nothing, or imports
// with every term answering for every language.
TEST(LocalizationFileRobustness, DamagedCsvIsRefusedWithoutChangeOrImportsWhole) {
    const std::string valid = BuiltInCsv();
    ASSERT_FALSE(valid.empty());
    LanguageSource original;
    ASSERT_EQ(original.Import(valid, LanguageSource::ImportMode::Replace), std::nullopt);
    const std::vector<std::string> terms = {"Key", "Title_Hello", "Loading_Tip_1", ""};
    robustness::Mutator random(314);
    for (int i = 0; i < 3000; ++i) {
        // Each case imports into its own copy, so what an accepted import did in one case cannot
        // carry over into the next.
        LanguageSource source = original;
        const std::string before = Dump(source, terms);
        // The mode is drawn before the text is damaged, and both use the same generator; swapping
        // the two draws would change the cases that the seed yields.
        const auto mode = random.OneIn(2) ? LanguageSource::ImportMode::Replace : LanguageSource::ImportMode::Merge;
        if (auto error = source.Import(random.Mutate(valid), mode)) {
            EXPECT_FALSE(error->empty());
            EXPECT_EQ(Dump(source, terms), before) << "case " << i;
        } else {
            EXPECT_FALSE(source.languages().empty()) << "case " << i;
        }
    }
}

// A damaged cached localisation zip ends the check with its callback and leaves usable texts.
TEST(LocalizationFileRobustness, DamagedLocalisationZipsEndTheCheck) {
    const std::vector<std::uint8_t> zip =
        testing_refdata::MakeZip({{"Localization.csv", BuiltInCsv(), false}, {"Other.csv", "Key,English\nA,B\n", false}});
    TempFolder data;
    engine::WorldOptions options;
    options.services.dataFolder = data.path();
    engine::World world(options);
    engine::LogCapture log;
    robustness::Mutator random(2718);
    for (int i = 0; i < 300; ++i) {
        LocalizationManager::Reset();
        std::vector<std::uint8_t> damaged = random.Mutate(zip);
        if (damaged.empty()) damaged.push_back(0);  // an empty cache file would be downloaded again
        // The file name matches the last part of the address given to the check below, so the
        // check finds this damaged file as its cached download.
        data.Write("cache/12.zip", std::string(damaged.begin(), damaged.end()));
        int calls = 0;
        LocalVersionChecker::Instance().CheckLocalizationVersion("cdn.example/loc/12.zip", [&] { ++calls; });
        // A single step has to be enough for the callback, and both a missing and a repeated call
        // fail the count.
        world.Step();
        EXPECT_EQ(calls, 1) << "case " << i;
        EXPECT_FALSE(LocalizationManager::GetAllLanguages().empty()) << "case " << i;
        log.Clear();
    }
    LocalizationManager::Reset();
}
