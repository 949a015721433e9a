/*
 * Pins down the JSON text of the serializer, the results of the sampling window and the fallbacks
 * of one configuration value. A serializable type lists its names and members in Fields(), and
 * JsonConvert uses that list both to write and to read. The sampling and configuration tests feed
 * small inputs through the public calls and compare plain numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/gameclient/CResourceRequestInfo.h"
#include "online/gameclient/SharedLogic.h"
#include "online/webengine/CSampling.h"
#include "online/webengine/JsonConvert.h"
#include "support/CommonConfig.h"

using YARQ::WebEngine::NetworkCommon::CResourceRequestInfo;
using YARQ::WebEngine::Utility::CSampling;
using YARQ::WebEngine::Utility::JsonConvert;

namespace {
enum class Kind : int32_t { A = 0, B = 3 };
// Holds one member for each shape the converter must handle: an empty optional, an enum, text with
// escapes, maps with number and text keys, a list and a pair.
struct Mixed {
    std::optional<std::string> Nothing;
    Kind Type = Kind::B;
    std::string Text = "a\"b\\c";
    std::map<int32_t, int32_t> Numbers{{1, 10}, {2, 20}};
    std::map<std::string, bool> Named{{"a", true}};
    std::vector<double> List{1.5, 0.1};
    std::pair<int32_t, std::string> Pair{1, "x"};
    // The order here is the order of the written text, so moving an entry changes the expected
    // string below.
    static constexpr auto Fields() {
        using T = Mixed;
        return engine::FieldList(engine::F("Nothing", &T::Nothing), engine::F("Type", &T::Type),
                                 engine::F("Text", &T::Text), engine::F("Numbers", &T::Numbers),
                                 engine::F("Named", &T::Named), engine::F("List", &T::List), engine::F("Pair", &T::Pair));
    }
};
}  // namespace

TEST(JsonConvert, ResourceRequestIsByteIdenticalToTheFormerWriter) {
    CResourceRequestInfo info{"1.01.01.000004", 1, 3, 0};
    const std::string text = JsonConvert::Serialize(info);
    EXPECT_EQ(text, R"({"BuildVersionString":"1.01.01.000004","StoreType":1,"ResourceVersion":3,"ForcedServerGroupType":0})");
    // ordered_json keeps the order of insertion; the plain json type would sort the names and the
    // texts would differ.
    nlohmann::ordered_json former;
    former["BuildVersionString"] = info.BuildVersionString;
    former["StoreType"] = info.StoreType;
    former["ResourceVersion"] = info.ResourceVersion;
    former["ForcedServerGroupType"] = info.ForcedServerGroupType;
    EXPECT_EQ(text, former.dump());
}

TEST(JsonConvert, ValuesAndCollections) {
    const std::string text = JsonConvert::Serialize(Mixed());
    // An empty optional is written as null and not left out, the enum as its number 3, number keys
    // as quoted text, and the pair as an object with Key and Value.
    EXPECT_EQ(text, R"({"Nothing":null,"Type":3,"Text":"a\"b\\c","Numbers":{"1":10,"2":20},"Named":{"a":true},)"
                    R"("List":[1.5,0.1],"Pair":{"Key":1,"Value":"x"}})");
    auto back = JsonConvert::Deserialize<Mixed>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Text, "a\"b\\c");
    EXPECT_EQ(back->Numbers.at(2), 20);
    EXPECT_EQ(back->Type, Kind::B);
    EXPECT_EQ(back->Pair.second, "x");
    // Empty text and null give an empty result, while a wrong type or broken syntax throws, so a
    // caller has two outcomes to handle.
    EXPECT_FALSE(JsonConvert::Deserialize<Mixed>(""));
    EXPECT_FALSE(JsonConvert::Deserialize<Mixed>("null"));
    EXPECT_THROW(JsonConvert::Deserialize<Mixed>(R"({"Type":"x"})"), std::invalid_argument);
    EXPECT_THROW(JsonConvert::Deserialize<Mixed>("{not json"), std::invalid_argument);
}

TEST(Sampling, WindowAndSmoothedValue) {
    CSampling three(3);
    for (int s : {1, 2, 3, 4}) three.Regist(s);
    // The window holds three samples, so registering 4 pushed out 1.
    EXPECT_EQ(three.FirstValue(), 2);
    EXPECT_EQ(three.LastValue(), 4);

    struct Case {
        std::vector<int32_t> samples;
        int32_t value;
        int32_t stddev;
    };
    // The samples 10, 10, 10, 100 have the mean 32.5 and the population deviation 38.97, cut to
    // 38; the value 10 shows that the outlier is left out. For 1 and 2, the mean 1.5 is cut to 1
    // and the deviation 0.5 to 0.
    for (const Case& c : {Case{{10, 10, 10, 100}, 10, 38}, Case{{1, 2}, 1, 0}, Case{{}, 0, 0}}) {
        CSampling window;
        for (int32_t s : c.samples) window.Regist(s);
        // Starts at -1 so that an expected 0 must have been written by GetValue.
        int32_t stddev = -1;
        EXPECT_EQ(window.GetValue(stddev), c.value);
        EXPECT_EQ(stddev, c.stddev);
    }
    CSampling w;
    w.Regist(5);
    w.Clear();
    EXPECT_EQ(w.LastValue(), 0);
    EXPECT_EQ(w.FirstValue(), 0);
}

TEST(SharedLogic, MaxHeartAmount) {
    // A missing entry gives the default 5, whereas an entry that cannot be used gives 0.
    SetCommonConfig({{"Other", "1"}});
    EXPECT_EQ(API::Shared::SharedLogic::MaxHeartAmount(), 5);
    SetCommonConfig({{"MaxHeart", "7"}});
    EXPECT_EQ(API::Shared::SharedLogic::MaxHeartAmount(), 7);
    SetCommonConfig({{"MaxHeart", "300"}});
    // 300 gives 0 and not 44, which is what wrapping round at 256 would leave.
    EXPECT_EQ(API::Shared::SharedLogic::MaxHeartAmount(), 0);
    SetCommonConfig({{"MaxHeart", "many"}});
    EXPECT_EQ(API::Shared::SharedLogic::MaxHeartAmount(), 0);
}
