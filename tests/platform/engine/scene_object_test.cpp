/*
 * Exercises a tree of scene objects through component lookup, copying and destruction. The fixture
 * builds a chain of root, child and leaf, and the tests compare object counts, world positions and
 * component owners after changing it. The fixture's shared pointers keep objects alive, so a test
 * that wants one gone must drop its pointer first.
 */
#include "platform/engine/scene_object.h"

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "tests/support/engine_fixture.h"

namespace Platform {
namespace {

// The number tells which object a found component came from, and Clone carries it into a copy.
struct Mark : Component {
  explicit Mark(int value) : number(value) {}
  std::shared_ptr<Component> Clone() const override { return std::make_shared<Mark>(number); }

  int number;
};

// Root stands at (1,0,0) with mark 1, and child at (0,2,0) below it without a mark. Leaf has mark
// 3 and keeps its default position, so child and leaf share the world position (1,2,0).
struct SceneObjectTest : Testing::EngineFixture {
  SceneObjectTest() {
    child->SetParent(root.get());
    leaf->SetParent(child.get());
    root->localPosition = {1, 0, 0};
    child->localPosition = {0, 2, 0};
    root->AddComponent<Mark>(1);
    leaf->AddComponent<Mark>(3);
  }

  std::shared_ptr<SceneObject> root = engine->CreateObject("root");
  std::shared_ptr<SceneObject> child = engine->CreateObject("child");
  std::shared_ptr<SceneObject> leaf = engine->CreateObject("leaf");
};

TEST_F(SceneObjectTest, LookupsGoUpAndDownFromAnObjectOrItsComponent) {
  const Component& plain = child->AddComponent<Component>();
  EXPECT_EQ(plain.GetComponent<Mark>(), nullptr);
  EXPECT_EQ(child->GetComponent<void>().get(), &plain);
  EXPECT_EQ(plain.GetComponentInParent<Mark>()->number, 1);
  EXPECT_EQ(plain.GetComponentInChildren<Mark>()->number, 3);
  // An inactive child hides leaf's mark too, leaving root's own unless inactive objects are asked
  // for.
  child->isActive = false;
  EXPECT_EQ(root->GetComponentsInChildren<Mark>().size(), 1U);
  EXPECT_EQ(root->GetComponentsInChildren<Mark>(true).size(), 2U);
  // Leaf is a descendant of root, so this would close a loop.
  EXPECT_THROW(root->SetParent(leaf.get()), ArgumentError);
}

TEST_F(SceneObjectTest, ACopyHasItsOwnChildrenAndComponentsAndStandsWhereItIsPut) {
  const auto copy = SceneObject::Copy(child.get(), leaf.get());
  // Three objects plus the copies of child and leaf; the copy placed under leaf isn't itself
  // copied again.
  EXPECT_EQ(engine->ObjectCount(), 5U);
  EXPECT_EQ(&copy->GetComponentInChildren<Mark>()->owner(), copy->children().at(0));
  // The copy keeps child's local (0,2,0) below leaf at (1,2,0).
  EXPECT_EQ(copy->WorldPosition(), (Vector3{1, 4, 0}));
  EXPECT_EQ(SceneObject::Copy(child.get(), nullptr, true)->WorldPosition(), (Vector3{1, 2, 0}));
  // The given position is in world space: (5,5,5) less root's (1,0,0).
  EXPECT_EQ(SceneObject::Copy(leaf.get(), {5, 5, 5}, {}, root.get())->localPosition, (Vector3{4, 5, 5}));
}

TEST_F(SceneObjectTest, AFailedCopyLeavesNothingInTheScene) {
  struct Vanishing : Component {
    std::shared_ptr<Component> Clone() const override { return nullptr; }
  };
  leaf->AddComponent<Component>();
  EXPECT_THROW(SceneObject::Copy(root.get()), InvalidOperationError);
  // Child's components are cloned before leaf's, so the null clone is met first and the error
  // changes.
  child->AddComponent<Vanishing>();
  EXPECT_THROW(SceneObject::Copy(root.get()), NullReferenceError);
  EXPECT_EQ(engine->ObjectCount(), 3U);
}

TEST_F(SceneObjectTest, NothingKeepsPointingAtAnObjectThatIsGone) {
  child->AddComponent<Component>();
  // This pointer keeps the component alive after its object is destroyed, so owner() has to notice
  // the loss.
  const auto orphan = child->GetComponent<Component>();
  child.reset();
  engine->ChangeScene();
  EXPECT_THAT(root->children(), testing::IsEmpty());
  EXPECT_EQ(leaf->parent(), nullptr);
  EXPECT_THROW(orphan->owner(), NullReferenceError);
}

}  // namespace
}  // namespace Platform
