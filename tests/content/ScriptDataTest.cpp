/*
 * Checks how script data, a JSON text held by an AssetBundleEtcData component, becomes components
 * on the objects of a template. Each entry names a component type, the path of its target object
 * and the field values; CheckScriptData adds the components, fills them through their Fields()
 * lists and removes the data component. An asset field takes an asset carried with the data, or is
 * put on a list that a loader works off later, one asset at a time. The Foo component offers a
 * field for each form of value, and Template the objects to put it on. The last test covers the
 * number-and-name enumerations on their own.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "content/BundleFixture.h"
#include "content/versions/AssetDefines.h"
#include "content/versions/BaseAssetLoaderWithScriptData.h"
#include "content/versions/AssetField.h"
#include "content/versions/AssetIOUtil.h"
#include "platform/engine/GameObject.h"
#include "support/TestComponent.h"
#include "platform/engine/World.h"

using YARQAssets::AssetIOUtil;

namespace scripttest {

// A record read from a nested object. Foo holds one directly and a list of them, so both ways of
// nesting are covered.
struct Stats {
    int level = 0;
    std::string title;
    static constexpr auto Fields() { return engine::FieldList(engine::F("level", &Stats::level), engine::F("title", &Stats::title)); }
};

// The data gives the number and not the name, so the values are written out: "2" is Angry.
enum class Mood { Calm = 0, Busy = 1, Angry = 2 };

// The defaults are chosen to show what happened to a field: an untouched label still reads "keep",
// and a list that was appended to still begins with "x".
class Foo : public engine::Behaviour {
public:
    float speed = 0;
    // Not 0, because a value that can't be converted leaves 0; a 7 means the field was not
    // touched.
    int count = 7;
    int64_t big = 0;
    double ratio = 0;
    bool on = false;
    std::string label = "keep";
    Mood mood = Mood::Calm;
    std::vector<std::string> names{"x"};
    engine::Vector2 offset;
    engine::Vector3 at;
    engine::Color tint;
    engine::Rect area;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Foo> peer;
    Stats stats;
    std::vector<Stats> rows;
    YARQAssets::TextureField icon;
    std::vector<YARQAssets::TextureField> icons;
    YARQAssets::AudioClipField sound;
    YARQAssets::FontField font;

    // The order matters to the test of deferred assets: missing assets are queued in the order of
    // this list, icons before sound, even where the data names sound first.
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("speed", &Foo::speed), engine::F("count", &Foo::count), engine::F("big", &Foo::big),
                                 engine::F("ratio", &Foo::ratio), engine::F("on", &Foo::on), engine::F("label", &Foo::label),
                                 engine::F("mood", &Foo::mood), engine::F("names", &Foo::names),
                                 engine::F("offset", &Foo::offset), engine::F("at", &Foo::at), engine::F("tint", &Foo::tint),
                                 engine::F("area", &Foo::area), engine::F("other", &Foo::other),
                                 engine::F("peer", &Foo::peer), engine::F("stats", &Foo::stats), engine::F("rows", &Foo::rows),
                                 engine::F("icon", &Foo::icon), engine::F("icons", &Foo::icons), engine::F("sound", &Foo::sound), engine::F("font", &Foo::font));
    }
};

}  // namespace scripttest

// Makes the type known under the name "Foo", which the script data uses before its '#'.
// ScriptedCloneTest.cpp relies on the same registration.
WHISK_TEST_COMPONENT(scripttest::Foo, engine::Behaviour);

namespace {

using scripttest::Foo;

// Carries only a kind and a name. The kind decides which fields accept the asset, and the tests
// compare the name.
bundles::AssetPtr Texture(const std::string& name) {
    auto asset = std::make_shared<bundles::BundleAsset>();
    asset->kind = bundles::AssetKind::Texture;
    asset->name = name;
    return asset;
}

// Two roots, the first with two children; the first root carries the script data.
struct Template {
    // Must stay the first member: the objects below are created in this world while the later
    // members are initialised. The raw pointers are not owned here.
    engine::World world;
    engine::GameObject* root0 = engine::GameObject::Create("Root0");
    engine::GameObject* child0 = engine::GameObject::Create("A", &root0->transform());
    engine::GameObject* child1 = engine::GameObject::Create("B", &root0->transform());
    engine::GameObject* root1 = engine::GameObject::Create("Root1");

    // The order of objLists gives a path its first number: 0 is root0 and 1 is root1, and each
    // further number is a child index. The returned pointer is good until CheckScriptData, which
    // removes the component; a test that wants carried assets sets them before that.
    YARQAssets::AssetBundleEtcData* Data(const std::string& json) {
        auto* data = root0->AddComponent<YARQAssets::AssetBundleEtcData>();
        data->objLists = {root0, root1};
        data->ScriptData = json;
        return data;
    }
    // Puts one Foo at "0/1", the second child of the first root, which is child1. The data is
    // pasted in as it stands, so it has to be a JSON value. The result is null when no component
    // was added.
    Foo* Apply(const std::string& data, YARQAssets::PostLoadingAssetList* list = nullptr) {
        Data(R"({"Foo#1":{"pos":"0/1","data":)" + data + "}}");
        EXPECT_TRUE(AssetIOUtil::CheckScriptData(list, root0));
        return child1->GetComponent<Foo>();
    }
};

TEST(ScriptData, AddsTheNamedComponentToTheChildAtThePathAndFillsItsFields) {
    Template t;
    Foo* foo = t.Apply(R"({"speed":2.5,"count":3})");
    ASSERT_NE(foo, nullptr);
    EXPECT_FLOAT_EQ(foo->speed, 2.5f);
    EXPECT_EQ(foo->count, 3);
    EXPECT_EQ(foo->label, "keep");  // not named: kept
    EXPECT_EQ(t.root0->GetComponent<YARQAssets::AssetBundleEtcData>(), nullptr);  // the data component is gone
}

TEST(ScriptData, KeysThatDifferAfterTheHashAddOneComponentEach) {
    Template t;
    // The part after '#' only keeps the JSON keys apart; the type is what stands before it. Nope
    // is not a registered type, so its entry is skipped without failing the call.
    t.Data(R"({"Foo#1":{"pos":"0","data":{}},"Foo#2":{"pos":"0","data":{}},"Nope#3":{"pos":"0","data":{}}})");
    EXPECT_TRUE(AssetIOUtil::CheckScriptData(nullptr, t.root0));
    EXPECT_EQ(t.root0->GetComponents<Foo>().size(), 2u);
}

TEST(ScriptData, ValuesAreConvertedOnlyWhereNothingIsLost) {
    struct Case {
        const char* data;
        int count;
        int64_t big;
        double ratio;
        bool on;
        std::string label;
    };
    // In the first row 2.5 is no whole number, so count falls to 0 and not back to its default 7,
    // while 3 and 1 fit their wider types. In the second a quoted "4" is no number, and the text
    // "null" empties the label. In the third the number 1 does not count as true, nor 3 as text.
    const Case cases[] = {
        {R"({"count":2.5,"big":3,"ratio":1})", 0, 3, 1.0, false, "keep"},
        {R"({"count":"4","on":true,"label":"null"})", 0, 0, 0.0, true, ""},
        {R"({"count":5,"ratio":0.5,"on":1,"label":3})", 5, 0, 0.5, false, ""},
    };
    for (const Case& c : cases) {
        // A new template for each case, as the data component is gone after one call and the
        // fields must start from their defaults.
        Template t;
        Foo* foo = t.Apply(c.data);
        ASSERT_NE(foo, nullptr) << c.data;
        EXPECT_EQ(foo->count, c.count) << c.data;
        EXPECT_EQ(foo->big, c.big) << c.data;
        EXPECT_DOUBLE_EQ(foo->ratio, c.ratio) << c.data;
        EXPECT_EQ(foo->on, c.on) << c.data;
        EXPECT_EQ(foo->label, c.label) << c.data;
    }
}

TEST(ScriptData, ListsAppendEnumerationsAndRecordsAndTextFormsAreRead) {
    Template t;
    // The delimiter js is needed because the text contains )" after each bracketed value, which
    // would end a plain raw string. Lists are written as objects with the keys "0", "1" and so on.
    Foo* foo = t.Apply(R"js({"names":{"0":"a","1":"b"},"mood":"2","offset":"(1.5, -2)","at":"(1,2,3)",
        "tint":"RGBA(1, 0, 0, 0.5)","area":"(x:1, y:2, width:3, height:4)",
        "stats":{"level":4,"title":"chef"},"rows":{"0":{"level":1},"1":{"level":2}}})js");
    ASSERT_NE(foo, nullptr);
    EXPECT_EQ(foo->names, (std::vector<std::string>{"x", "a", "b"}));
    // A quoted number is accepted for an enumeration, unlike for the integer count in the test
    // above.
    EXPECT_EQ(foo->mood, scripttest::Mood::Angry);
    EXPECT_FLOAT_EQ(foo->offset.x, 1.5f);
    EXPECT_FLOAT_EQ(foo->offset.y, -2.0f);
    EXPECT_FLOAT_EQ(foo->at.z, 3.0f);
    EXPECT_FLOAT_EQ(foo->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(foo->tint.a, 0.5f);
    EXPECT_FLOAT_EQ(foo->area.width, 3.0f);
    EXPECT_EQ(foo->stats.level, 4);
    EXPECT_EQ(foo->stats.title, "chef");
    ASSERT_EQ(foo->rows.size(), 2u);
    EXPECT_EQ(foo->rows[1].level, 2);
}

TEST(ScriptData, TextFormsAsTheDataWritesThem) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    const Case cases[] = {
        {"RGBA(1, 0, 0, 0.5)", {1, 0, 0, 0.5f}},
        {"RGB(0, 1, 0)", {0, 1, 0, 1}},
    };
    // The RGB form has no fourth number, and its alpha becomes 1, which is opaque.
    for (const Case& c : cases) {
        const engine::Color got = AssetIOUtil::GetColor(c.text);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.text;
    }
    // A dot is the decimal point whatever the process's locale says.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // A reader that followed a locale with a decimal comma would stop at the dot and give 2. Where
    // de_DE is not installed, setlocale returns null and changes nothing, so the check then runs
    // in the locale already set.
    EXPECT_FLOAT_EQ(AssetIOUtil::GetVector2("(0.5, 2.25)").y, 2.25f);
    if (old) std::setlocale(LC_NUMERIC, "C");
    const engine::Rect r = AssetIOUtil::GetRect("(x:1, y:2, width:3.5, height:4)");
    EXPECT_FLOAT_EQ(r.x, 1.0f);
    EXPECT_FLOAT_EQ(r.width, 3.5f);
}

TEST(ScriptData, ReferencesResolveByChildPathAmongTheAddedComponents) {
    Template t;
    // Foo#1 refers to the component that Foo#2 adds after it, so references can be resolved only
    // once all components exist. "1" names the second root as an object; "0/1" names the Foo on
    // child1.
    t.Data(R"({"Foo#1":{"pos":"0/0","data":{"other":"1","peer":"0/1"}},"Foo#2":{"pos":"0/1","data":{}}})");
    EXPECT_TRUE(AssetIOUtil::CheckScriptData(nullptr, t.root0));
    Foo* first = t.child0->GetComponent<Foo>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->other.get(), t.root1);
    EXPECT_EQ(first->peer.get(), t.child1->GetComponent<Foo>());
}

TEST(ScriptData, PathsThatLeadNowhereSkipTheirComponent) {
    Template t;
    const std::vector<engine::GameObject*> roots{t.root0, t.root1};
    // Each path fails in its own way: "3" lies past the two roots, "0/2" past the two children,
    // "0//1" has an empty step, and "0/1 " ends in a space that makes its last step no number.
    for (const char* path : {"3", "", "0/2", "0/x", "-1", "0//1", "a/0", "0/1 "})
        EXPECT_EQ(AssetIOUtil::GetTargetObjectByPath(roots, path), nullptr) << path;
    EXPECT_EQ(AssetIOUtil::GetTargetObjectByPath(roots, "0\\1"), t.child1);
    // The first two entries lead nowhere and the third is good: a bad path costs only its own
    // component, and the call still succeeds.
    t.Data(R"({"Foo#1":{"pos":"3","data":{}},"Foo#2":{"pos":"0/x","data":{}},"Foo#3":{"pos":"1","data":{}}})");
    EXPECT_TRUE(AssetIOUtil::CheckScriptData(nullptr, t.root0));
    EXPECT_EQ(t.root0->GetComponent<Foo>(), nullptr);
    EXPECT_NE(t.root1->GetComponent<Foo>(), nullptr);
}

TEST(ScriptData, AssetFieldsTakeCarriedAssetsElseAreDeferredToTheList) {
    for (const bool withList : {true, false}) {
        Template t;
        // Only Carried comes with the data. A, B, C, Far and Bell have to be loaded later, or stay
        // out when there is no list to put them on.
        auto* data = t.Data(R"({"Foo#1":{"pos":"0/1","data":{"icon":"Carried","sound":"Bell","icons":{"0":"Carried","1":"A","2":"B","3":"C","4":"Far"}}}})");
        data->objAttached = {Texture("Carried")};
        YARQAssets::PostLoadingAssetList list;
        EXPECT_TRUE(AssetIOUtil::CheckScriptData(withList ? &list : nullptr, t.root0));
        Foo* foo = t.child1->GetComponent<Foo>();
        ASSERT_NE(foo, nullptr);
        ASSERT_TRUE(foo->icon.asset);
        EXPECT_EQ(foo->icon.asset->name, "Carried");
        EXPECT_FALSE(foo->sound.asset);
        // Missing elements leave no gap at this point: only Carried is in the list, whether or not
        // the others were deferred.
        ASSERT_EQ(foo->icons.size(), 1u);
        if (!withList) {
            EXPECT_TRUE(list.empty());
            continue;
        }
        ASSERT_EQ(list.size(), 5u);
        // In field order: the list's elements, then the audio clip.
        EXPECT_EQ(list[3].asset_name, "Far");
        // The number is the element's place counted from 1, so key "4" gives 5. A field that is no
        // list gets 0, as Bell does below.
        EXPECT_EQ(list[3].number, 5);
        EXPECT_EQ(list[4].asset_name, "Bell");
        EXPECT_EQ(list[4].number, 0);
        // The fifth element of a list of one: padded with empty elements.
        AssetIOUtil::ApplyLoadedAsset(list[3], Texture("Far"));
        // Place 5 makes the list five long: Carried stays at index 0, the indexes 1 to 3 are
        // empty, and Far goes to index 4. Results may therefore arrive in any order.
        ASSERT_EQ(foo->icons.size(), 5u);
        EXPECT_FALSE(foo->icons[2].asset);
        EXPECT_EQ(foo->icons[4].asset->name, "Far");
        // An asset of another kind is not applied.
        AssetIOUtil::ApplyLoadedAsset(list[4], Texture("Bell"));
        EXPECT_FALSE(foo->sound.asset);
        // Nothing is applied once the component is gone.
        engine::DestroyImmediate(foo);
        // The entry outlives the component it was made for, so applying it must notice that the
        // target is gone. foo points to a destroyed object from here on.
        AssetIOUtil::ApplyLoadedAsset(list[0], Texture("A"));
    }
}

TEST(ScriptData, MalformedOrOversizedDataAppliesNothing) {
    // The brackets are balanced, so this is well-formed JSON that fails on its depth alone.
    std::string deep(AssetIOUtil::kMaxScriptDataDepth + 5, '[');
    deep += std::string(AssetIOUtil::kMaxScriptDataDepth + 5, ']');
    const std::string huge = R"({"Foo#1":{"pos":"0","data":{"label":")" + std::string(AssetIOUtil::kMaxScriptDataBytes, 'x') + "\"}}}";
    // Two hundred thousand levels would exhaust the stack of a reader that recursed into each, so
    // the depth has to be limited during reading or before it.
    const std::string abyss = R"({"Foo#1":{"pos":"0","data":)" + std::string(200000, '[') + std::string(200000, ']') + "}}";
    // In the last text the braces balance, but an object directly inside an object lacks a key, so
    // the JSON is malformed deep within an otherwise good entry.
    for (const std::string& text : {std::string("[1,2]"), std::string("{not json"), deep, huge, abyss,
                                    R"({"Foo#1":{"pos":"0","data":{"rows":{"0":)" + std::string(40, '{') + std::string(40, '}') + "}}}}"}) {
        Template t;
        t.Data(text);
        EXPECT_FALSE(AssetIOUtil::CheckScriptData(nullptr, t.root0)) << text.substr(0, 40);
        // Nothing is applied in part: even where the entry for Foo begins well, no component has
        // been added.
        EXPECT_EQ(t.root0->GetComponent<Foo>(), nullptr);
    }
    Template none;
    EXPECT_FALSE(AssetIOUtil::CheckScriptData(nullptr, none.root1));  // no data component
}

// Supplies the choices the base loader leaves to its subclasses: "Builtin" comes from the
// resources, and any other name is looked up in the bundle cats, so cat_a becomes cats^cat_a. The
// counter shows that completion is reported once.
class IconLoader : public YARQAssets::BaseAssetLoaderWithScriptData {
public:
    int completed = 0;
    void CompletePostLoad() override { ++completed; }

protected:
    std::string GetPostAssetFileNameFormat(engine::ScriptAssetKind, const std::string& res_name) override {
        return "cats^" + res_name;
    }
    bool IsLoadFromResourcesDirectly(engine::ScriptAssetKind, const std::string& res_name) override {
        return res_name == "Builtin";
    }
    bundles::AssetPtr LoadFromResources(engine::ScriptAssetKind, const std::string& res_name) override {
        return Texture(res_name);
    }
};

TEST(ScriptData, TheLoaderFillsEveryDeferredFieldOneAssetAtATimeSkippingFonts) {
    BundleWorld w;
    // The asset list must know the bundle before the loader asks for cats^cat_a.
    w.assets().LoadAssetList(true, BundleWorld::Bytes(w.AddBuiltIn("cats", {"cat_a"})), "1.av");
    engine::GameObject* root = engine::GameObject::Create("Root");
    auto* data = root->AddComponent<YARQAssets::AssetBundleEtcData>();
    data->objLists = {root};
    data->ScriptData =
        R"({"Foo#1":{"pos":"0","data":{"font":"Sans","icon":"cat_a","icons":{"0":"cat_a","1":"Builtin","2":"Missing"}}}})";
    IconLoader loader;
    ASSERT_TRUE(loader.CheckScriptData({root}));
    // One font, one icon and three list elements: nothing is carried with the data, so every asset
    // field is deferred.
    EXPECT_EQ(loader.pending().size(), 5u);
    loader.LoadPostAsset(false, YARQAssets::SaveFlag::Global, false);
    // Bounded, so that a loader that never completes fails the test instead of hanging it.
    for (int frame = 0; frame < 20 && loader.completed == 0; ++frame) w.Frames(1);
    EXPECT_EQ(loader.completed, 1);
    Foo* foo = root->GetComponent<Foo>();
    ASSERT_NE(foo, nullptr);
    ASSERT_TRUE(foo->icon.asset);
    EXPECT_EQ(foo->icon.asset->name, "cat_a");
    ASSERT_EQ(foo->icons.size(), 2u);  // the missing third stays out
    EXPECT_EQ(foo->icons[0].asset->name, "cat_a");
    EXPECT_EQ(foo->icons[1].asset->name, "Builtin");
    // The font entry was pending too. It is passed over and does not hold up completion.
    EXPECT_FALSE(foo->font.asset);
    EXPECT_TRUE(loader.pending().empty());
}

// Declared out of numeric order on purpose, so that sorting by number and keeping the declared
// order give different results.
struct Letters : YARQAssets::InheritableEnum {
    using InheritableEnum::InheritableEnum;
    const FieldInfos& GetCurrFieldInfos() const override {
        // Static because the function returns a reference, which must stay good after the call.
        static const FieldInfos fields{{"A", 2}, {"B", 0}, {"C", 1}};
        return fields;
    }
};

TEST(InheritableEnum, NamesSortByNumberAndNamesAreFoundInDeclarationOrder) {
    const Letters a(2);
    // The numbers 0, 1 and 2 belong to B, C and A. A is thus at index 2 of the sorted names,
    // though it is declared first.
    EXPECT_EQ(YARQAssets::InheritableEnum::GetNames(a.GetCurrFieldInfos()), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(a.NameIndex(), 2);
    EXPECT_EQ(a.ToString(), "A");
    EXPECT_EQ(a.Max(), 3);
    EXPECT_EQ(YARQAssets::AssetServerEnum(0).Max(), 6);
    EXPECT_EQ(YARQAssets::AssetServerEnum(0).ValidMax(), 5);  // None (-1) is not valid
    // No name has the number 9: the index is -1 and the text empty. FromInt below turns an unknown
    // number into -1, which is None.
    EXPECT_EQ(Letters(9).NameIndex(), -1);
    EXPECT_EQ(Letters(9).ToString(), "");
    const Letters other(2);
    EXPECT_TRUE(a.Equals(&other));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(int32_t(a), 2);
    EXPECT_EQ(YARQAssets::AssetServerEnum::FromName("Review").Value, 3);
    EXPECT_EQ(YARQAssets::AssetServerEnum::FromInt(9).Value, -1);
    EXPECT_EQ(YARQAssets::AssetServerEnum::FromInt(4).ToString(), "Release");
    EXPECT_EQ(YARQAssets::AssetDefines::GetOSTypeName(YARQAssets::AssetDefines::GetOSType()), "Android");
}

}  // namespace
