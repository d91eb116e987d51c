#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/export.h"
#include "platform/base/text.h"
#include "platform/engine/scene_object.h"
#include "platform/packages/task.h"

namespace AotRefs {

/// The list of the generic instances that the library holds for the logic module. Nothing creates it, and its families
/// are there to be compiled, not run: several would fail at their first step.
///
/// A family names an instance by using it. In this folder alone, BRENMOOR_HELD tells the compiler to emit every
/// instance of an operation so marked, however well it could be optimised away; a marked member comes with its class.
/// An instance is exported if its template and all its arguments are, which is why the placeholder types are
/// BRENMOOR_API. To hold one more, add its type to the family's list.
class BRENMOOR_API RefTypes : public Platform::Component {
  void RefTweens();
  void Protobuf();
  void RefJsonMapper();
  void RefArray();
  void Actions();
  void RefConcurrent();
  void Dictionaries();
  void HashSets();
  void KeyValuePairs() {}
  void RefList();
  void Collections();
  void RefQueries();
  void Comparison();
  void Funcs();
  void Nullable() {}
  void Predicate();
  void ValueTuple() {}
  void RefEngineEvents();
  void RefJavaObject();

  /// Ends at its first step, with the engine's ArgumentNullError for copying no object.
  void Start() override;

 public:
  void RefNumerics();

 private:
  void RefMisc();
  void RefComparers();
  void RefNullable();
  void RefAsyncMethod();
  void RefFrameTaskBuilders();
  void ReservedJson() {}

 public:
  void ReservedProtobuf() {}
  void RefMessageCodec();
  Platform::AsyncVoid RefFrameTasks();
  void ReservedDatabase() {}

  // The test routines do run, from any thread. They write to the engine's log.

  /// Returns at a delay of 10 ms, and goes on in the task pool.
  static Platform::AsyncVoid TestAsync3();

  /// Blocks while the task pool runs TestAsync2.
  static std::int32_t Main_1();

  /// Takes three seconds.
  static Platform::Task<> TestAsync2();

  /// Blocks for two delays of 10 ms in the task pool.
  static std::int32_t TestAsync();

 private:
  void Update() override;

  class TestTable {
   public:
    std::int32_t Id() const { return _id; }
    void Id(std::int32_t value) { _id = value; }

    const Platform::Text& Name() const { return _name; }
    void Name(Platform::Text value) { _name = std::move(value); }

   private:
    std::int32_t _id = 0;
    Platform::Text _name;
  };
};

}  // namespace AotRefs
