/*
 * Covers small library layers that games build on: tweens, protobuf fields, JSON mapping, mesh
 * factories, events, big integers, nullables and object identity. The tween tests need the engine
 * fixture because playing tweens advance in its frame loop; the rest stand alone. Several tests
 * change a callback or listener while it's running, which is where lifetimes and call order are
 * easiest to break.
 */
#include <gmock/gmock.h>

#include "platform/packages/big_integer.h"
#include "platform/packages/comparer.h"
#include "platform/packages/event.h"
#include "platform/packages/json_mapper.h"
#include "platform/packages/nullable.h"
#include "platform/packages/protobuf.h"
#include "platform/packages/tween.h"
#include "platform/packages/ui_graphics.h"
#include "tests/support/engine_fixture.h"

namespace Platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

using TweenTest = Testing::EngineFixture;

TEST_F(TweenTest, EasesAndLoopsAfterItsDelayAndPlaysInTheFrameLoop) {
  float value = 10;
  int completions = 0;
  Tween<float> tween({[&] { return value; }}, {[&](float next) { value = next; }}, 26, 4);
  tween.SetDelay(1).SetEase(Ease::Quadratic).SetLoops(2, LoopType::BackAndForth).OnComplete({[&] { ++completions; }});
  // After the delay of 1, two loops of 4 end at 9. At 3 the progress is 0.5, eased to 0.25, so 10
  // + 16 * 0.25 = 14. At 6 the way back stands at 0.75, eased to 0.5625, which gives 19.
  for (const auto& [time, expected] : {std::pair(0.F, 10.F), {3.F, 14.F}, {5.F, 26.F}, {6.F, 19.F}, {99.F, 10.F}}) {
    EXPECT_EQ(tween.Seek(time), time > 9);
    EXPECT_EQ(value, expected) << time;
  }
  EXPECT_EQ(completions, 1);

  // The temporary is gone by the next line, so the engine has to keep a playing tween alive.
  Tween<float>({[&] { return value; }}, {[&](float next) { value = next; }}, 3, 0).Play();
  engine->RunFrame();
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, TakesWhatIsSetAfterPlayEvenFromItsOwnCallback) {
  float value = 0;
  auto tween = Tween<float>({[] { return 0.F; }}, {[&](float next) { value = next; }}, 3, 0).Play().SetDelay(3600);
  // The variable shares its state with the playing tween, so a delay set after Play still holds
  // back the first frame.
  engine->RunFrame();
  EXPECT_EQ(value, 0);

  // The callback replaces itself and then reads its capture, so the running callback must outlive
  // its replacement. A hundred characters don't fit a string's inline buffer, so a freed capture
  // would be noticed more readily.
  tween.SetDelay(0).OnComplete({[&, line = std::string(100, 'x')] {
    tween.OnComplete({});
    engine->Log(line);
  }});
  engine->RunFrame();
  EXPECT_EQ(value, 3);
  EXPECT_THAT(engine->TakeLog(), ElementsAre(std::string(100, 'x')));
}

TEST(Protobuf, AMessageFieldIsItsTagItsLengthAndItsBytes) {
  struct Blob : IMessage {
    void MergeFrom(std::span<const std::uint8_t> more) override { bytes.assign(more.begin(), more.end()); }
    Bytes ToBytes() const override { return bytes; }

    Bytes bytes;
  };
  const Delegate<std::shared_ptr<Blob>()> factory([] { return std::make_shared<Blob>(); });
  const FieldCodec<Blob> codec(300, std::make_shared<MessageParser<Blob>>(factory));
  // Tag 300 as a varint is 0xAC 0x02: the low seven bits with the continuation bit, then 300 >> 7
  // = 2. The length 2 and the two bytes follow.
  const Bytes field{0xAC, 0x02, 2, 7, 8};
  EXPECT_THAT(codec.Read(field)->bytes, ElementsAre(7, 8));
  EXPECT_EQ(codec.Write(*codec.Read(field)), field);
  // In turn: a tag cut short, a different tag, fewer bytes than the length promises, and a varint
  // that never ends.
  for (const Bytes& bad : {Bytes{0xAC}, Bytes{1, 0}, Bytes{0xAC, 0x02, 2, 7}, Bytes(12, 0xFF)}) {
    EXPECT_THROW(codec.Read(bad), FormatError);
  }
  EXPECT_THROW(RepeatedField<Object>().Add(nullptr), ArgumentNullError);
}

TEST(JsonMapper, MapsATextOrSaysWhyNot) {
  EXPECT_THAT(JsonMapper::ToObject<std::vector<int>>("[1, 2]"), ElementsAre(1, 2));
  // An Object result holds the parsed nlohmann::json itself, so the cast must name exactly that
  // type.
  EXPECT_EQ(std::static_pointer_cast<nlohmann::json>(JsonMapper::ToObject<Object>(R"({"a": 1})"))->at("a"), 1);
  EXPECT_EQ(JsonMapper::ToObject<Object>("null"), nullptr);
  EXPECT_THROW(JsonMapper::ToObject<Object>(""), FormatError);
  EXPECT_THROW(JsonMapper::ToObject<int>("[]"), FormatError);
}

TEST(UiGraphics, KeepsItsMeshFactory) {
  UiGraphics graphics({});
  const auto mesh = graphics.GetMeshFactory<RectangleMesh>();
  EXPECT_EQ(graphics.GetMeshFactory<RectangleMesh>(), mesh);
  EXPECT_THAT(mesh->Outline({2, 3}), ElementsAre(Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 3}, Vector2{0, 3}));
}

TEST(Event, CallsTheListenersThatItHadWhenInvoked) {
  Event<int> event;
  std::vector<int> heard;
  event.AddListener({[&](int n) {
    heard.push_back(n);
    // A listener added during a call waits for the next one: Invoke(1) hears 1, and Invoke(2)
    // hears 2 and -2.
    event.AddListener({[&](int later) { heard.push_back(-later); }});
  }});
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST(Event, AListenerKeepsItsState) {
  Event<> event;
  int heard = 0;
  // The count lives in the listener, so calling a fresh copy each time would leave heard at 1.
  event.AddListener({[&, calls = 0]() mutable { heard = ++calls; }});
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(heard, 2);
}

TEST(BigInteger, IsWrittenInDecimal) {
  EXPECT_EQ(BigInteger().ToString(), "0");
  // The 32-bit words run from most to least significant, so {1, 0, 0} is 2^64.
  EXPECT_EQ(BigInteger(true, {1, 0, 0}).ToString(), "-18446744073709551616");
}

TEST(Nullable, SurvivesItsBox) {
  EXPECT_EQ(Nullable<int>::Unbox(Nullable(5).Box()).Value(), 5);
  // An empty value survives boxing as empty, and only Value() throws.
  EXPECT_THROW(Nullable<int>::Unbox(Nullable<int>().Box()).Value(), InvalidOperationError);
  EXPECT_THROW(Nullable<int>::Unbox(5.0), InvalidCastError);
}

TEST(Objects, AreExchangedAndComparedByIdentity) {
  const Object first = Objects::CreateInstance<void>();
  const Object second = Objects::CreateInstance<void>();
  Object slot;
  EXPECT_EQ(Objects::CompareExchange(slot, first, {}), nullptr);
  // The slot no longer matches the expected null, so it keeps first and the call returns what it
  // found.
  EXPECT_EQ(Objects::CompareExchange(slot, second, {}), first);
  EXPECT_TRUE(EqualityComparer<Object>::Default().Equals(slot, first));
  EXPECT_NE(Hash::Combine(first, second), Hash::Combine(second, first));
}

}  // namespace
}  // namespace Platform
