/*
 * Checks how handles, JSON-built trees, copies, scene loads, type lookups and the type registry
 * behave, through one small component type and one JSON tree shared by several tests. The tests
 * that build objects each make their own world first, and GameObject::Create and the finders are
 * then called without naming it. The registered types and kept templates are reached through
 * static calls instead, so they are not tied to one test's world.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTestSupport.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"

using engine::GameObject;
using engine::Json;
using engine::Ref;

namespace {

// Holds each shape of reference a tree can carry (object, transform, component, list) beside plain
// values. Fields() ties the JSON keys to the members; a key outside that list, such as "cont", is
// reported as an unknown field.
struct Holder : engine::Behaviour {
    Ref<GameObject> target;
    Ref<engine::Transform> anchor;
    Ref<Holder> peer;
    std::vector<Ref<GameObject>> items;
    int count = 0;
    std::string label;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Holder::target), engine::F("anchor", &Holder::anchor),
                                 engine::F("peer", &Holder::peer), engine::F("items", &Holder::items),
                                 engine::F("count", &Holder::count), engine::F("label", &Holder::label));
    }
};
WHISK_TEST_COMPONENT(Holder, engine::Behaviour);

// Adds nothing of its own, so "count": 7 in the tree below can only land through the fields
// inherited from Holder. It also serves as the derived type wherever a lookup or reference asks
// for Holder.
struct Special : Holder {};
WHISK_TEST_COMPONENT(Special, Holder);

// Paths start at the root's own name, and a reference may be a {"path": ...} object or a bare
// string. The root's component refers to children written after it, so references can resolve only
// once the whole tree exists. Label is inactive, yet its path must still reach it.
const Json kPanel = Json::parse(R"({
  "name": "Panel",
  "components": [{"type": "Holder", "target": {"path": "Panel/Body/Label"}, "anchor": "Panel/Body",
                  "peer": {"path": "Panel/Body"}, "items": [{"path": "Panel/Body"}, null], "count": 3,
                  "label": "hello"}],
  "children": [{"name": "Body", "components": [{"type": "Special", "count": 7}],
                "children": [{"name": "Label", "active": false}]}]
})");

}  // namespace

TEST(Liveness, HandlesReadMissingAfterEitherDestroy) {
    engine::World world;
    GameObject* a = GameObject::Create("a");
    auto* holder = a->AddComponent<Holder>();
    Ref<GameObject> refA = a;
    Ref<Holder> refHolder = holder;
    engine::Destroy(a);
    EXPECT_TRUE(refA) << "Destroy takes effect at the end of the frame";
    world.Step();
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refHolder);
    EXPECT_TRUE(refHolder == nullptr);

    GameObject* b = GameObject::Create("b");
    // Only the parent is destroyed below, so the child's handle shows that the destruction reaches
    // descendants.
    GameObject* child = GameObject::Create("child", &b->transform());
    Ref<GameObject> refChild = child;
    engine::DestroyImmediate(b);
    EXPECT_FALSE(refChild) << "DestroyImmediate takes the whole tree at once";
    // A new object may reuse the slot; the old handle stays missing.
    Ref<GameObject> refC = GameObject::Create("c");
    EXPECT_FALSE(refChild);
    EXPECT_TRUE(refC);
}

TEST(Templates, InstantiateResolvesPathsAndRemapsInternalReferences) {
    engine::World world;
    GameObject* outside = GameObject::Create("outside");
    GameObject* panel = world.Instantiate(kPanel, "test panel", nullptr);
    ASSERT_NE(panel, nullptr);
    // The root is renamed, yet the paths beginning with "Panel" still resolve, as the checks below
    // show.
    EXPECT_EQ(panel->name(), "Panel (Clone)");
    auto* holder = panel->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    // Find gives null when nothing matches, so it is tested before the dereference. Its path is
    // relative to the panel: "Body" here, against "Panel/Body" in the JSON.
    GameObject* body = panel->transform().Find("Body") ? &panel->transform().Find("Body")->gameObject() : nullptr;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(holder->target.get(), &panel->transform().Find("Body/Label")->gameObject());
    EXPECT_EQ(holder->anchor.get(), &body->transform());
    EXPECT_EQ(holder->peer.get(), body->GetComponent<Special>()) << "subclasses match a base-typed reference";
    ASSERT_EQ(holder->items.size(), 2u);
    EXPECT_EQ(holder->items[0].get(), body);
    // The null entry keeps its place in the list as an empty handle, which is why the size is 2
    // and not 1.
    EXPECT_FALSE(holder->items[1]);
    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(body->GetComponent<Special>()->count, 7);
    EXPECT_FALSE(holder->target->activeSelf());

    // Pointing peer outside the tree before copying lets one copy show both cases: target, inside
    // the tree, moves to the copy's own Label, while peer keeps its object.
    holder->peer = outside->AddComponent<Holder>();
    GameObject* copy = engine::Instantiate(panel, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Holder>();
    EXPECT_NE(copied->target.get(), holder->target.get());
    EXPECT_EQ(copied->target.get(), &copy->transform().Find("Body/Label")->gameObject());
    EXPECT_EQ(copied->peer.get(), holder->peer.get()) << "references out of the copied tree stay";
    EXPECT_EQ(copied->label, "hello");
}

TEST(Templates, ACopyMadeWithRoomTakesWhatItsMakerAddsInTheListsItWasBuiltWith) {
    engine::World world;
    engine::Template::Keep("test/RoomPanel", kPanel);
    // The room lands on the copy's root, whether the tree is the template's or names it.
    for (const Json& tree : {kPanel, Json{{"template", "test/RoomPanel"}}}) {
        // The room matches what is added below: two components (Holder and Recorder) and one child
        // (effect).
        GameObject* root = world.Instantiate(tree, "room", nullptr, {.components = 2, .children = 1});
        ASSERT_NE(root, nullptr);
        // Taken before anything is added: equal addresses afterwards mean that neither list had to
        // move to larger storage.
        const auto* components = root->components().data();
        const auto* children = root->children().data();
        root->AddComponent<Holder>();
        root->AddComponent<Recorder>();
        GameObject::Create("effect", &root->transform());
        EXPECT_EQ(root->components().data(), components) << tree.dump();
        EXPECT_EQ(root->children().data(), children) << tree.dump();
        // Body from the tree plus the added effect makes 2.
        EXPECT_EQ(root->transform().childCount(), 2);
    }
    // The template was kept through a static call, so it is cleared here instead of being left to
    // later tests.
    engine::Template::ClearCache();
}

TEST(Scenes, SingleLoadKeepsOnlySurvivors) {
    engine::World world;
    Json first = Json::parse(R"({"objects": [{"name": "kept"}, {"name": "dropped"}]})");
    Json second = Json::parse(R"({"objects": [{"name": "fresh"}]})");
    world.LoadSceneFromJson("First", first, engine::LoadSceneMode::Single);
    GameObject* kept = GameObject::Find("kept");
    ASSERT_NE(kept, nullptr);
    engine::DontDestroyOnLoad(kept);
    // Held as a handle because the object is destroyed by the next load, after which a raw pointer
    // would dangle.
    Ref<GameObject> dropped = GameObject::Find("dropped");
    std::vector<std::string> loaded;
    // Added after the first load, so the list holds "Second" alone.
    world.AddSceneLoadedListener([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });

    world.LoadSceneFromJson("Second", second, engine::LoadSceneMode::Single);
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Second");
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
}

TEST(Finding, FirstOfTypeSkipsInactiveUnlessAskedAndMatchesSubclasses) {
    engine::World world;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Special>();
    hidden->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Holder>(true), nullptr);
    GameObject* shown = GameObject::Create("shown");
    auto* special = shown->AddComponent<Special>();
    // The hidden one was made first, so getting the shown one proves that inactive objects are
    // passed over.
    EXPECT_EQ(engine::FindObjectOfType<Holder>(), special);
    EXPECT_EQ(engine::FindObjectsOfType<Holder>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
}

// The transform, which is no registered type, answers to its own class and its bases only.
TEST(Finding, TheTransformAnswersToItsClassAndItsBasesOnly) {
    engine::World world;
    GameObject* go = GameObject::Create("go");
    auto* special = go->AddComponent<Special>();
    engine::Transform* transform = &go->transform();
    EXPECT_EQ(go->GetComponent<engine::Transform>(), transform);
    // The transform comes before added components, so a query for a base it shares with them
    // yields the transform; asking for Behaviour passes it by.
    EXPECT_EQ(go->GetComponent<engine::Component>(), transform);
    EXPECT_EQ(go->GetComponent<engine::Object>(), transform);
    EXPECT_EQ(go->GetComponent<engine::Behaviour>(), special);
    EXPECT_EQ(go->GetComponent<Holder>(), special);
    EXPECT_EQ(go->GetComponents<engine::Component>(), (std::vector<engine::Component*>{transform, special}));
    // The object has no parent, so this answer comes from the component's own object, where the
    // search begins.
    EXPECT_EQ(special->GetComponentInParent<engine::Transform>(), transform);
}
// A name names one type: a second type under a taken name, or one type under a second name,
// is refused, never silently put in place of the first.
TEST(Loader, ATypeNameIsNeverTakenTwice) {
    struct Impostor : engine::Behaviour {};
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((engine::TypeRegistry::Register<Impostor, engine::Behaviour>("Holder")), std::logic_error);
    EXPECT_THROW((engine::TypeRegistry::Register<Holder, engine::Behaviour>("Keeper")), std::logic_error);
    const engine::TypeInfo& again = engine::TypeRegistry::Register<Holder, engine::Behaviour>("Holder");
    EXPECT_EQ(&again, engine::TypeRegistry::Find("Holder")) << "registering a type again under its name is a no-op";
    // The refused registration left no entry behind under the second name.
    EXPECT_EQ(engine::TypeRegistry::Find("Keeper"), nullptr);
}

TEST(Loader, UnknownTypesAndFieldsAreReportedNotFatal) {
    engine::World world;
    Json bad = Json::parse(R"({"name": "x", "components": [{"type": "Nope"}, {"type": "Holder", "cont": 1}],
                              "children": [{"name": "y", "components": [{"type": "Holder", "target": "x/missing"}]}]})");
    // Must exist before the tree is built, since the messages are logged during Instantiate.
    engine::LogCapture log;
    GameObject* go = world.Instantiate(bad, "bad", nullptr);
    ASSERT_NE(go, nullptr);
    // The unknown type and the misspelt field cost only themselves: the Holder after "Nope" is
    // still added.
    EXPECT_NE(go->GetComponent<Holder>(), nullptr);
    using Level = engine::Log::Level;
    EXPECT_TRUE(log.Contains(Level::Error, "unknown component type 'Nope'"));
    EXPECT_TRUE(log.Contains(Level::Error, "unknown field 'cont' of Holder"));
    EXPECT_TRUE(log.Contains(Level::Error, "missing object: x/missing"));
}
