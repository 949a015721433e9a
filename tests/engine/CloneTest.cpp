/*
 * Holds the direct copy made by ObjectCloner::Clone to the copy made by writing a tree as JSON and
 * building it again. Each entry of kCases makes a tree; the parameterised test copies it both
 * ways, then compares the JSON forms, what those forms leave out, and the errors logged, before
 * running the entry's own check. The two tests at the end go through engine::Instantiate and look
 * at naming, placement and the order of life-cycle calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "EngineTestSupport.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectCloner.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/widgets/EnumCodec.h"

// The test files of a program may share a unity batch: this file's names are its own.
namespace clone_test {

using engine::GameObject;
using engine::Json;
using engine::Object;
using engine::Ref;

// Mood is given no codec here while Shade gets named values, so both kinds of enum field are
// copied.
enum class Mood { Calm, Busy };
enum class Shade { Light, Dark };

}  // namespace clone_test

// Used at global scope with the qualified name, which is why the namespace is closed before it and
// reopened after.
WIDGETS_ENUM_CODEC(clone_test::Shade, "Light", "Dark");

namespace clone_test {

// A plain struct with fields, not an engine object. Stash holds it by value, in a vector and
// behind a shared pointer, so a copy has to reach the reference inside it by all three ways.
struct Slot {
    Ref<GameObject> target;
    float weight = 1;
    template <class Self = Slot>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Self::target), engine::F("weight", &Self::weight));
    }
};

// Carries one member for each kind of field value the copies must handle. A new member takes part
// only once it is also listed in Fields.
struct Stash : engine::Behaviour {
    int count = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Shade shade = Shade::Light;
    engine::Vector3 offset;
    engine::Color tint;
    engine::Quaternion turn = engine::Quaternion::identity();
    // Not empty by default, so a copy that added to the new component's numbers instead of
    // replacing them would show.
    std::vector<int> numbers{9, 9};
    Ref<GameObject> target;
    Ref<engine::Transform> anchor;
    Ref<Stash> peer;
    std::vector<Ref<GameObject>> items;
    Slot slot;
    std::vector<Slot> slots;
    std::shared_ptr<Slot> shared;
    engine::TemplateRef prefab;
    engine::MaterialPtr look;
    int unlisted = 0;  // not a field: a copy keeps what the new component is made with

    template <class Self = Stash>
    static constexpr auto Fields() {
        using engine::F;
        return engine::FieldList(F("count", &Self::count), F("ratio", &Self::ratio), F("precise", &Self::precise),
                                 F("flag", &Self::flag), F("label", &Self::label), F("mood", &Self::mood),
                                 F("shade", &Self::shade), F("offset", &Self::offset), F("tint", &Self::tint),
                                 F("turn", &Self::turn), F("numbers", &Self::numbers), F("target", &Self::target),
                                 F("anchor", &Self::anchor), F("peer", &Self::peer), F("items", &Self::items),
                                 F("slot", &Self::slot), F("slots", &Self::slots), F("shared", &Self::shared),
                                 F("prefab", &Self::prefab), F("look", &Self::look));
    }
};
WHISK_TEST_COMPONENT(Stash, engine::Behaviour);

// Adds no fields of its own. It shows that a copy keeps the component's real type, even where it
// is referred to as a Stash.
struct SubStash : Stash {};
WHISK_TEST_COMPONENT(SubStash, Stash);

// Unregistered: neither copy knows it.
struct Unlisted : engine::Behaviour {};

// Children are kept in the order of these calls, which the checks rely on when they index
// children().
GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// A copy of a tree and the errors logged while it was made.
struct Copy {
    // Owns the copied tree, which is destroyed together with this struct.
    std::unique_ptr<GameObject> root;
    std::vector<std::string> errors;
};

// Keeps the texts in the order they were logged, so comparing two lists also compares the order of
// the errors. Entries of other levels are dropped.
std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& e : log.entries())
        if (e.level == engine::Log::Level::Error) errors.push_back(e.text);
    return errors;
}

Copy ThroughJson(const GameObject& original) {
    // Opened before the saving starts, so errors from writing, building and resolving all land in
    // the one list.
    engine::LogCapture log;
    engine::SaveContext saving{&original};
    const Json tree = engine::SceneBuilder::Serialize(original, saving);
    engine::LoadContext loading("copy of " + original.name());
    std::unique_ptr<GameObject> root = engine::SceneBuilder::Build(tree, loading);
    // References are resolved once the whole tree stands, because a component on the root may
    // refer to an object built after it. There is nothing to resolve against when the build gave
    // no root.
    if (root) loading.ResolveAgainst(*root);
    return {std::move(root), Errors(log)};
}

Copy Cloned(const GameObject& original) {
    engine::LogCapture log;
    std::unique_ptr<GameObject> root = engine::ObjectCloner::Clone(original);
    return {std::move(root), Errors(log)};
}

// The tree as its JSON form writes it: references within it as paths from its own root, others
// as handles.
Json Form(const GameObject& root) {
    // Passing the tree's own root makes two separate copies comparable: references inside each
    // come out as the same paths. One that still led into the original would be written as a
    // handle and differ.
    engine::SaveContext ctx{&root};
    return engine::SceneBuilder::Serialize(root, ctx);
}

// What the JSON form does not show: the components' names and kinds, the exact rotation.
void ExpectSameObjects(const GameObject& clone, const GameObject& built, const std::string& where) {
    EXPECT_EQ(clone.name(), built.name()) << where;
    EXPECT_TRUE(SameBits(clone.transform().localRotation(), built.transform().localRotation())) << where;
    // The assertion stops this call before the loop could index past the shorter list. It ends
    // only this call, so the caller goes on with the remaining siblings.
    ASSERT_EQ(clone.components().size(), built.components().size()) << where;
    for (size_t i = 0; i < clone.components().size(); ++i) {
        const engine::Component& a = *clone.components()[i];
        const engine::Component& b = *built.components()[i];
        EXPECT_EQ(a.typeInfo(), b.typeInfo()) << where << " component " << i;
        EXPECT_EQ(a.name(), b.name()) << where << " component " << i;
        // Only Stash and types derived from it have these members, so other components are
        // compared by type and name alone.
        if (auto* k = dynamic_cast<const Stash*>(&a)) {
            EXPECT_TRUE(SameBits(k->turn, static_cast<const Stash&>(b).turn)) << where;
            EXPECT_EQ(k->numbers, static_cast<const Stash&>(b).numbers) << where;
        }
    }
    ASSERT_EQ(clone.children().size(), built.children().size()) << where;
    for (size_t i = 0; i < clone.children().size(); ++i)
        ExpectSameObjects(*clone.children()[i], *built.children()[i], where + "/" + clone.children()[i]->name());
}

// Null counts as outside. A component is placed by the object it sits on, and the root counts as
// within itself, which the case with a reference to the root relies on.
bool Within(const Object* object, const GameObject& root) {
    if (!object) return false;
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    if (!go) go = &static_cast<const engine::Component*>(object)->gameObject();
    return go->transform().IsChildOf(root.transform());
}

// One row of the table. An empty check means that agreement between the two copies is all the case
// asks for.
struct Case {
    const char* name;
    // Makes the tree to copy (with whatever lies outside it) and returns its root.
    std::function<GameObject*()> make;
    // What the clone must show besides being the JSON copy's equal.
    std::function<void(const GameObject& original, const GameObject& clone)> check;
};

// The make functions run inside the test, when its World exists; filling the table creates no
// engine objects.
const Case kCases[] = {
    {"every kind of value",
     [] {
         GameObject* root = GameObject::Create("Root");
         auto* k = root->AddComponent<Stash>();
         k->count = -7;
         // Neither 0.1 nor one third has an exact binary form, so digits lost on the way through
         // text would make the copies differ.
         k->ratio = 0.1f;
         k->precise = 1.0 / 3.0;
         k->flag = true;
         k->label = "a label longer than the short-string buffer";
         k->mood = Mood::Busy;
         k->shade = Shade::Dark;
         k->offset = {1.5f, -2, 3};
         k->tint = {0.25f, 0.5f, 0.75f, 0.125f};
         k->turn = engine::Quaternion::Euler(10, 20, 30);
         k->numbers = {1, 2, 3};
         k->slots.resize(2);
         // Only the second element is changed; the first keeps weight 1, so swapped or merged
         // elements would show.
         k->slots[1].weight = 0.5f;
         k->shared = std::make_shared<Slot>();
         k->shared->weight = 4;
         k->prefab.path = "Effects/Spark";
         // Not in Fields, so the clone must show the default 0 and not this 5.
         k->unlisted = 5;
         return root;
     },
     [](const GameObject&, const GameObject& clone) {
         const auto* k = clone.GetComponent<Stash>();
         ASSERT_NE(k, nullptr);
         EXPECT_EQ(k->label, "a label longer than the short-string buffer");
         EXPECT_EQ(k->mood, Mood::Busy);
         EXPECT_EQ(k->slots.size(), 2u);
         EXPECT_EQ(k->shared->weight, 4);
         EXPECT_EQ(k->prefab.path, "Effects/Spark");
         EXPECT_EQ(k->unlisted, 0);
     }},
    {"children, their state and their order",
     [] {
         GameObject* root = GameObject::Create("Root");
         GameObject* body = Child(*root, "Body");
         body->SetLayer(5);
         body->SetTag("Player");
         body->transform().SetLocalPosition({1, 2, 3});
         body->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 45));
         body->transform().SetLocalScale({2, 2, 0.5f});
         body->AddComponent<SubStash>()->SetEnabled(false);
         // Dropped by both copies, so the Stash added after it moves from third to second place in
         // the copied component list.
         body->AddComponent<Unlisted>();
         body->AddComponent<Stash>()->count = 2;
         Child(*body, "Leaf")->SetActive(false);
         Child(*root, "Tail");
         return root;
     },
     [](const GameObject&, const GameObject& clone) {
         ASSERT_EQ(clone.children().size(), 2u);
         const GameObject& body = *clone.children()[0];
         EXPECT_EQ(body.layer(), 5);
         EXPECT_EQ(body.tag(), "Player");
         EXPECT_FALSE(body.GetComponent<SubStash>()->enabled());
         EXPECT_EQ(body.GetComponent<Unlisted>(), nullptr);
         EXPECT_FALSE(body.children()[0]->activeSelf());
     }},
    {"references within the tree point into the clone",
     [] {
         GameObject* root = GameObject::Create("Root");
         GameObject* body = Child(*root, "Body");
         GameObject* leaf = Child(*body, "Leaf");
         auto* k = root->AddComponent<Stash>();
         k->target = leaf;
         k->anchor = &body->transform();
         k->peer = body->AddComponent<SubStash>();
         // Holds the root itself and a null. The null has to stay at index 2 rather than be
         // skipped, or the list would change its length.
         k->items = {root, body, nullptr};
         k->slot.target = leaf;
         k->slots.resize(1);
         k->slots[0].target = body;
         k->shared = std::make_shared<Slot>();
         k->shared->target = root;
         return root;
     },
     [](const GameObject& original, const GameObject& clone) {
         const auto* k = clone.GetComponent<Stash>();
         // The references have different types, so each is cast to the common base to fit one
         // list. Testing against the original as well catches a reference that was copied without
         // being redirected.
         for (const Object* o : {static_cast<const Object*>(k->target.get()), static_cast<const Object*>(k->anchor.get()),
                                 static_cast<const Object*>(k->peer.get()), static_cast<const Object*>(k->items[1].get()),
                                 static_cast<const Object*>(k->slot.target.get()),
                                 static_cast<const Object*>(k->slots[0].target.get()),
                                 static_cast<const Object*>(k->shared->target.get())})
             EXPECT_TRUE(Within(o, clone) && !Within(o, original));
         EXPECT_EQ(k->items[0].get(), &clone);
         EXPECT_FALSE(k->items[2]);
     }},
    {"references out of the tree keep their targets",
     [] {
         GameObject* outside = GameObject::Create("Outside");
         GameObject* gone = GameObject::Create("Gone");
         GameObject* root = GameObject::Create("Root");
         auto* k = root->AddComponent<Stash>();
         k->target = outside;
         // A reference to a component outside the tree, next to the one to an object, since both
         // kinds must keep their target.
         k->peer = outside->AddComponent<Stash>();
         k->items = {gone};
         // Destroyed after the handle was stored, so the tree is copied while holding a dead
         // reference, which must read as missing in the clone.
         engine::DestroyImmediate(gone);
         return root;
     },
     [](const GameObject&, const GameObject& clone) {
         const auto* k = clone.GetComponent<Stash>();
         EXPECT_EQ(k->target.get(), GameObject::Find("Outside"));
         EXPECT_EQ(k->peer.get(), GameObject::Find("Outside")->GetComponent<Stash>());
         EXPECT_FALSE(k->items[0]);
     }},
    {"a reference to the second of two same-named children finds the first, as a path does",
     [] {
         GameObject* root = GameObject::Create("Root");
         Child(*root, "Twin");
         GameObject* second = Child(*root, "Twin");
         // Both children have the same path from the root, so the path cannot tell them apart and
         // finding by name stops at the first.
         root->AddComponent<Stash>()->target = second;
         return root;
     },
     [](const GameObject&, const GameObject& clone) {
         EXPECT_EQ(clone.GetComponent<Stash>()->target.get(), clone.children()[0].get());
     }},
    {"names a path reads otherwise: empty, or holding a slash",
     [] {
         GameObject* root = GameObject::Create("Root");
         GameObject* blank = Child(*root, "");
         GameObject* slashed = Child(*root, "a/b");
         auto* k = root->AddComponent<Stash>();
         k->target = blank;
         // The path to "c" contains a slash from a name as well as one between names. The case has
         // no check of its own: whatever the JSON copy makes of such paths, the clone must do the
         // same.
         k->items = {slashed, Child(*slashed, "c")};
         return root;
     },
     nullptr},
    {"values the JSON form refuses or reads as another",
     [] {
         GameObject* root = GameObject::Create("Root");
         auto* k = root->AddComponent<Stash>();
         // A direct copy could carry these values over unchanged. The clone must lose them as the
         // JSON copy does, and log the same errors.
         k->ratio = std::numeric_limits<float>::quiet_NaN();
         k->precise = std::numeric_limits<double>::infinity();
         // Outside the two named values, so the codec has no name to write for it.
         k->shade = static_cast<Shade>(7);
         k->look = engine::Material::FromJson(Json::parse(R"({"shader": "Unlit"})"), "");
         return root;
     },
     [](const GameObject&, const GameObject& clone) {
         const auto* k = clone.GetComponent<Stash>();
         // These are the defaults of a new Stash: a refused value leaves the field as the
         // component was made.
         EXPECT_EQ(k->ratio, 0);
         EXPECT_EQ(k->shade, Shade::Light);
         EXPECT_EQ(k->look, nullptr);
     }},
};

// Found by the test library through the namespace of Case, so it has to stay in this one. It makes
// a failing parameter print as its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CloneEqualsJsonCopy : public testing::TestWithParam<Case> {};

TEST_P(CloneEqualsJsonCopy, OfALiveTree) {
    // Declared first, so it is destroyed last, after both copies that the test owns.
    engine::World world;
    const Case& c = GetParam();
    const GameObject* original = c.make();
    const Copy built = ThroughJson(*original);
    const Copy clone = Cloned(*original);
    // Both roots are dereferenced below, so a failed copy must end the test here.
    ASSERT_NE(built.root, nullptr);
    ASSERT_NE(clone.root, nullptr);
    // Indented by one space, so a mismatch is shown line by line and not as one long line.
    EXPECT_EQ(Form(*clone.root).dump(1), Form(*built.root).dump(1));
    ExpectSameObjects(*clone.root, *built.root, original->name());
    EXPECT_EQ(clone.errors, built.errors);
    if (c.check) c.check(*original, *clone.root);
}

// Named by index because the case names hold spaces and punctuation, which test names may not.
// Inserting a case shifts the names of those after it.
INSTANTIATE_TEST_SUITE_P(Cases, CloneEqualsJsonCopy, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// Instantiate copies through the clone, then adds the copy like any instance.
TEST(Clone, InstantiateOfALiveObjectNamesAndPlacesTheCopy) {
    engine::World world;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* root = GameObject::Create("Root");
    // A reference inside the tree, so the last expectation can tell the copy's own "Body" from the
    // original's.
    root->AddComponent<Stash>()->target = Child(*root, "Body");
    GameObject* copy = engine::Instantiate(root, &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root (Clone)");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->GetComponent<Stash>()->target.get(), &copy->transform().Find("Body")->gameObject());
}

// A copy's objects are woken, enabled and started in the order an instance of its JSON form's are.
struct Woken : Recorder {};
WHISK_TEST_COMPONENT(Woken, engine::Behaviour);

TEST(Clone, AnInstanceWakesAndStartsAsItsJsonFormsInstanceDoes) {
    engine::World world;
    GameObject* root = GameObject::Create("Root");
    // Inactive while it is put together, so its components wake only when the finished tree is
    // activated below. The children cover an inactive object, a disabled component, and an active
    // object with another beneath it.
    root->SetActive(false);
    root->AddComponent<Woken>();
    Child(*root, "Off")->AddComponent<Woken>();
    root->children()[0]->SetActive(false);
    Child(*root, "Disabled")->AddComponent<Woken>()->SetEnabled(false);
    GameObject* on = Child(*root, "On");
    on->AddComponent<Woken>();
    Child(*on, "Below")->AddComponent<Woken>();
    root->SetActive(true);
    world.Step();

    // Records one copy's whole life: made, stepped once, destroyed. The log is returned by value,
    // so clearing it for the second run leaves the first list intact. The original also updates
    // during the step and adds the same entries to both.
    auto lifeOf = [&](const std::function<GameObject*()>& copy) {
        Recorder::log().clear();
        GameObject* made = copy();
        world.Step();
        engine::DestroyImmediate(made);
        return Recorder::log();
    };
    const auto cloned = lifeOf([&] { return engine::Instantiate(root); });
    const auto built = lifeOf([&] {
        // The log entries contain object names, so the lists can match only if this instance is
        // also called "Root (Clone)"; the "copy" argument does not name the object.
        engine::SaveContext ctx{root};
        return world.Instantiate(engine::SceneBuilder::Serialize(*root, ctx), "copy", nullptr);
    });
    EXPECT_EQ(cloned, built);
    // Two lists without any waking would also be equal; this shows that the copy's Awake was
    // recorded, and first.
    EXPECT_EQ(cloned.front(), "Root (Clone).Awake");
}

}  // namespace clone_test
