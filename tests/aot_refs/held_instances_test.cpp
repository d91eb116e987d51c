/*
 * Checks that the shell library exports the template instances on which separately built modules
 * rely. One test lists the library's dynamic symbols with nm, shortens them through a table of
 * words, and searches the text for each instance spelled out by Required(). The other loads a
 * probe module that leaves such instances undefined, and runs it. The word table and the spellings
 * in Required() depend on each other, so a change to one may need a change to the other.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"

namespace {

using testing::HasSubstr;

// BUILD_DIR must be a string literal from the build, as it is joined to the path by literal
// concatenation.
constexpr auto Library = BUILD_DIR "/lib/libbrenmoor_shell.so";
constexpr auto ProbeModule = BUILD_DIR "/lib/libinstance_probe.so";

void Replace(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement may contain `from` without
  // looping for ever: "a$b$" with "$" to "x$" becomes "ax$b$", then "ax$bx$", and ends. `from`
  // must not be empty, since an empty text is found everywhere.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// A file's dynamic symbols, in the short words of the table below and alike for every standard library.
std::string Symbols(const char* file, const char* which) {
  // Applied from top to bottom, each to the result of those before. "unsigned " must precede
  // "signed ", its own tail, or "unsigned char" would become "unschar". The long spellings contain
  // no blanks and use uchar and Object, so they must follow the entries that make those:
  // "optional<vector<unsigned char, allocator<unsigned char> > >" first becomes
  // "optional<vector<uchar,allocator<uchar>>>" and then "Bytes". The default key order is dropped,
  // so only a sorted dictionary shows its order.
  constexpr std::pair<const char*, const char*> Words[] = {
      {"__1::", ""},
      {"std::", ""},
      {"Platform::", ""},
      {"AotRefs::", ""},
      {"unsigned ", "u"},
      {"signed ", "s"},
      {" const&", ""},
      {" ", ""},
      {"[abi:cxx11]", ""},
      {"shared_ptr<void>", "Object"},
      {"optional<vector<uchar,allocator<uchar>>>", "Bytes"},
      {"optional<vector<Object,allocator<Object>>>", "Objects"},
      {"(Driver)0", "Pool"},
      {"(Driver)1", "Frames"},
      {",(KeyOrder)0", ""},
      {"(KeyOrder)1", "Sorted"},
      {"(TakeOrder)", ""},
  };
  // Reads the dynamic table, which is what the loader uses; a symbol that is present but hidden
  // does not count.
  const auto listing = Testing::RunCommand({"nm", "--dynamic", "--demangle", which, file});
  EXPECT_EQ(listing.exitCode, 0) << listing.errors;
  std::string symbols = listing.output;
  // Removing blanks leaves the line breaks, so a match cannot run from one symbol into the next.
  for (const auto& [from, to] : Words) Replace(symbols, from, to);
  return symbols;
}

/// Each of `forms` is a part of a symbol when any of `arguments` stands for its `$`. Spaces divide both lists.
struct Instances {
  // Serves only to label a failure, so several rows may share one.
  const char* family;
  std::string forms;
  // The placeholder lets a form without `$` be tried once. An empty text would give the inner loop
  // of the test no turn, and the row would check nothing.
  std::string arguments = "-";
};

// Spellings are those left after Symbols() has shortened them, and they must be free of blanks,
// which divide the lists. Matching is by substring, so a form may stop early: "Succeed<$" leaves
// room for further template arguments.
std::vector<Instances> Required() {
  // Argument sets shared by several rows. Those that need all six put "int " in front of
  // allButInt; the others leave out the pairs or int.
  const std::string allButPairs = "int Object ByteEnum IntEnum";
  const std::string allButInt = "Object ByteEnum IntEnum pair<int,int> pair<int,Object>";
  const std::string valueKinds = "bool uchar Bytes int long float double Object";
  // Holds two forms. A row may append more, but each needs a leading blank, as in " Succeed<$".
  const std::string builder = "AsyncBuilder<$>::Create AsyncBuilder<$>::SetException";
  const std::string map =
      "Dictionary<$>::Dictionary() Dictionary<$>::GetEnumerator Dictionary<$>::Keys "
      "Dictionary<$>::Values";
  // Here `$` is a whole signature, such as "int(ByteEnum)". In the action below it is only the
  // parameter list, so "int,uchar" gives "Delegate<void(int,uchar)>::operator()".
  const std::string call = "Delegate<$>::operator()";
  const std::string action = "Delegate<void($)>::operator()";
  // An argument can also be a piece of a name: "GetComponent$<void>" with "sInChildren" gives
  // "GetComponentsInChildren<void>", and "Tween<float>::$(" with "Play" gives
  // "Tween<float>::Play(".
  return {
      {"tweens", "Delegate<$()>::operator() " + action, "double int long float Color Vector2 Vector3"},
      {"tweens", "Tween<float>::$(", "Tween Play OnComplete SetDelay SetEase SetLoops SetTarget"},
      {"protobuf", "RepeatedField<$>::RepeatedField", "int Object shared_ptr<IMessage>"},
      {"protobuf", "MessageParser<IMessage>::MessageParser FieldCodec<IMessage>::FieldCodec CheckNotNull<Object>"},
      {"JSON mapper", "JsonMapper::ToObject<Object>"},
      {"arrays", "Query::Reverse<$> Query::ReverseInPlace<$>", "int uchar Object"},
      {"actions", action,
       "ByteEnum IntEnum QuorAntiAddiction::LimitPayInfo QuorAntiAddiction::TimeOutInfo QuorSDK::CommonInfo "
       "QuorCombine::LoginSuccessInfo QuorCombine::PayInfo QuorCombine::RealNameSuccessInfo "
       "QuorCombine::UnRealNameInfo uchar int Object AnimatorState Vector3 uchar,uchar int,uchar int,int,int"},
      {"concurrent", "ConcurrentDictionary<Object,Object,Object>::$(",
       "ConcurrentDictionary GetOrAdd AddOrUpdate GetEnumerator Keys Values GetValueOrDefault TryAdd Remove"},
      {"concurrent", "ConcurrentCollection<Object,$>::GetEnumerator", "0 1"},
      {"dictionaries", map,
       "ByteEnum,Object IntEnum,IntEnum IntEnum,uchar IntEnum,int IntEnum,long IntEnum,Object uchar,Object int,uchar "
       "int,int int,long int,Object int,float int,Vector2 Object,IntEnum Object,int Object,Object Object,float "
       "Object,uint Object,Color ushort,Object uint,Object tuple<int,uchar,int,int,int,int>,Object "
       "tuple<int,int>,Object tuple<Object,Object>,Object Vector2,int int,Object,Sorted"},
      {"hash sets", "HashSet<$>::HashSet() HashSet<$>::GetEnumerator",
       "ByteEnum IntEnum uchar short int long Object ushort uint ulong"},
      {"lists", "List<$>::List() List<$>::GetEnumerator Enumerator<$>::MoveNext",
       "ByteEnum IntEnum pair<Object,Object> BasicTask<uchar,Frames> BasicTask<Object,Frames> BasicTask<void,Frames> "
       "Vector2 Vector3 uchar double float int long Object schar short uint ulong ushort"},
      {"collections", "Queue<$>::Queue() Queue<$>::GetEnumerator", "ByteEnum IntEnum int Object"},
      {"collections", "Stack<$>::Stack() Stack<$>::GetEnumerator", "int Object Vector2"},
      {"queries", "Aggregate<Object> Aggregate<Object,Object> ToDictionary<Object,int> ToDictionary<Object,int,int>"},
      {"queries",
       "Query::All<$> Contains<$> Select<$,$> Select<$,int> Sum<$> ToList<$> "
       "Where<$>(vector<$,allocator<$>>,Delegate<bool($)>) Where<$>(vector<$,allocator<$>>,Delegate<bool($,int)>) "
       "Min<$>(vector<$,allocator<$>>) Min<$>(vector<$,allocator<$>>,Delegate<int($)>)",
       "int " + allButInt},
      {"queries", "Query::Reverse<$> OrderBy<$,$> Join<$>(char Join<$>(basic_string_view", allButPairs},
      {"queries", "OrderBy<$,int>", allButInt},
      {"queries",
       "Query::Any<$>(vector<$,allocator<$>>) Query::Any<$>(vector<$,allocator<$>>,Delegate "
       "Count<$>(vector<$,allocator<$>>) Count<$>(vector<$,allocator<$>>,Delegate "
       "First<$>(vector<$,allocator<$>>) First<$>(vector<$,allocator<$>>,Delegate "
       "FirstOrDefault<$>(vector<$,allocator<$>>) FirstOrDefault<$>(vector<$,allocator<$>>,Delegate "
       "Last<$>(vector<$,allocator<$>>) Last<$>(vector<$,allocator<$>>,Delegate",
       "int " + allButInt},
      {"comparisons", "Delegate<int($,$)>::operator()", allButPairs},
      {"functions", call,
       "BasicTask<void,Frames>() Unwatched<Frames>() uchar() short() int() long() Object() IntEnum(IntEnum) "
       "uchar(IntEnum) int(IntEnum) Object(IntEnum) ByteEnum(ByteEnum) int(ByteEnum) Object(ByteEnum) uchar(uchar) "
       "int(pair<int,int>) uchar(pair<int,Object>) double(double) BasicTask<void,Frames>(int) uchar(int) int(int) "
       "long(long) BasicTask<void,Frames>(Object) uchar(Object) int(Object) Object(Object) float(float) "
       "uchar(Object,int) Object(Object,Object)"},
      {"predicates", "Delegate<bool($)>::operator()", "ByteEnum IntEnum pair<Object,Object> Object"},
      {"engine events", action,
       "ByteEnum IntEnum uchar double int long Object float Vector3Int uchar,Object int,uchar Object,IntEnum "
       "Object,double Object,int Object,Object Object,AnimatorState int,int,int Object,int,int"},
      {"engine events", "Event<Object,int,int>::Event()"},
      {"Java", "JavaObject::Call<$>", "int JavaObject JavaObject,JavaObject"},
      {"Java", "CallStatic<$> JavaObject::Get<$> GetStatic<$> SetStatic<$>", "uchar int JavaObject"},
      {"Java", "CallStatic<JavaObject,JavaObject>"},
      {"start hook", "GetComponent$<void>", "InParent InChildren sInChildren"},
      {"start hook", "GetComponent<void> SceneObject::Copy( AssetObject::Create<AssetObject>"},
      {"public families", "RefTypes::$()", "RefNumerics RefMessageCodec RefFrameTasks"},
      {"numerics", "BigInteger::ToString"},
      {"miscellany", "CompareExchange<Object> CreateInstance<void> GetMeshFactory<RectangleMesh>"},
      {"miscellany", "Hash::Combine<$>", "Object int,int Object,Object"},
      {"comparers", "MyComparer<$>::MyComparer() MyComparer<$>::Compare EqualityComparer<$>::Default",
       "int long float double Object"},
      {"nullable", "Nullable<int>::$(", "Nullable Box Unbox HasValue Value"},
      {"nullable", "Query::$<int>", "Reverse Take TakeWhile Skip All"},
      {"builders", builder + " Succeed<$", "BasicTask<void,Pool> Unwatched<Pool> Unwatched<Frames>"},
      {"builders", "Start<MyStateMachine> AwaitUnsafeOnCompleted<BasicTask<void,Pool>,MyStateMachine>"},
      {"builders", "AsyncBuilder<BasicTask<$,Pool>>::SetException Succeed<BasicTask<$,Pool>",
       "bool int float double Object IntEnum ByteEnum"},
      {"builders",
       "AsyncBuilder<BasicTask<$,Frames>>::SetException Succeed<BasicTask<$,Frames> "
       "AwaitUnsafeOnCompleted<BasicTask<$,Frames>,MyStateMachine>",
       "void bool uchar Bytes short ushort int uint float double Object IntEnum ByteEnum"},
      {"builders", builder, "BasicTask<long,Pool> BasicTask<long,Frames> BasicTask<ulong,Frames>"},
      {"async tasks",
       "TimeoutWithoutException<$> Timeout<tuple<bool,$>> AttachExternalCancellation<tuple<bool,$>> "
       "ToAsyncLazy<tuple<bool,$>> AsyncLazy<tuple<bool,$>>::GetAwaiter",
       valueKinds + " tuple<uchar,int> tuple<bool,int> Objects"},
      {"async tasks",
       "FromResult<$> AsTask<$> AsFrameTask<$> ContinueWith<$> WhenAll<$> WhenAny<$> "
       "BasicTask<vector<$,allocator<$>>,Frames>::await_resume BasicTask<tuple<int,$>,Frames>::await_resume",
       valueKinds},
      {"async tasks", "AsTask<void> AsFrameTask<void>"},
      {"async tasks", "CompletionSource<$>::CompletionSource()", "bool uchar int Object"},
      {"test routines", "TaskPool::Run<$> BasicTask<$,Pool>::Result Delegate<BasicTask<$,Pool>()>::operator()",
       "void int"},
  };
}

TEST(HeldInstances, AreAllAmongTheDynamicSymbols) {
  // Listed once, as every lookup below searches the same text.
  const std::string symbols = Symbols(Library, "--defined-only");
  for (const Instances& instances : Required()) {
    std::istringstream forms(instances.forms);
    for (std::string form; forms >> form;) {
      // A new stream for each form, since the inner loop reads it to its end.
      std::istringstream arguments(instances.arguments);
      for (std::string argument; arguments >> argument;) {
        // A fresh copy for each argument, because Replace changes the text in place and fills
        // every `$`: "Where<$>(vector<$,allocator<$>>" with int becomes
        // "Where<int>(vector<int,allocator<int>>".
        std::string instance = form;
        Replace(instance, "$", argument);
        // Does not stop the test, so one run names all the instances that are absent.
        if (symbols.find(instance) == std::string::npos) ADD_FAILURE() << instances.family << " lack " << instance;
      }
    }
  }
  // The row for the long and ulong tasks asks only for Create and SetException; this pins down
  // that Succeed is not exported for them. The names stop before the driver, so they cover Pool
  // and Frames alike. Both are needed, as "<long" does not match "<ulong".
  for (const char* unnamed : {"Succeed<BasicTask<long", "Succeed<BasicTask<ulong"}) {
    EXPECT_EQ(symbols.find(unnamed), std::string::npos) << unnamed;
  }
}

TEST(HeldInstances, ServeAModuleThatLeavesThemUndefined) {
  // Shows first that the probe has no copies of its own. Otherwise it could load and run without
  // the library's instances, and the rest would prove nothing.
  const std::string undefined = Symbols(ProbeModule, "--undefined-only");
  for (const char* instance : {"List<int>::List()", "Dictionary<int,float>::Values", "Where<int>", "FromResult<double>",
                               "Delegate<bool(int)>::Delegate", "AddComponent"}) {
    EXPECT_THAT(undefined, HasSubstr(instance));
  }

  // RTLD_NOW binds every function during loading, so an absent instance fails here, with its name
  // in dlerror(), and not at some later call.
  void* module = dlopen(ProbeModule, RTLD_NOW);
  ASSERT_NE(module, nullptr) << dlerror();
  std::string report;
  // The plain name works because Probe has C linkage. Nothing checks the cast, so it must follow
  // any change to the function's parameters.
  reinterpret_cast<void (*)(std::string*)>(dlsym(module, "Probe"))(&report);
  // In order, the parts come from the list and the queries, the dictionary, the finished task and
  // the component.
  EXPECT_EQ(report, "1,3 4 5 probe");
}

}  // namespace
