/*
 * Checks `Hook`, which on `Invoke` first runs its persistent calls and then its listeners.
 * Persistent calls name a target object, a type and a method found through the engine's registry,
 * and may carry a fixed argument; listeners are plain closures added and removed by id. The
 * fixture registers the receiving types, and its `Call` builds the persistent calls. Results are
 * read from what a `Receiver` heard and from the error lines in the engine's log.
 */
#include "platform/core/Hook.h"

#include <optional>

#include "EngineTestSupport.h"

namespace platform::test {
namespace {

// Its methods differ in their parameter, a string, a number or none, so the tests can see how an
// argument is passed, converted or ignored.
class Receiver : public Component {
 public:
  std::vector<std::string> heard;
  void Say(std::string text) { heard.push_back(std::move(text)); }
  void Scale(float factor) { heard.push_back(FormatNumber(factor)); }
  void Ping() { heard.push_back("ping"); }
};

// A polymorphic base listed before the component base, so the Receiver part of a Mixed does
// not start where the Mixed does.
struct Listener {
  virtual ~Listener() = default;
  int listened = 0;
};
class Mixed : public Listener, public Receiver {};

class Emitter : public Component {
 public:
  Hook<std::string> onSay;
};

class Hooks : public EngineTest {
 protected:
  Hooks() {
    engine.registry()
        .Component<Receiver>("Test::Receiver")
        .Method("Say", &Receiver::Say)
        .Method("Scale", &Receiver::Scale)
        .Method("Ping", &Receiver::Ping);
    // Naming the base lets a lookup of "Say" on `Mixed` find the method registered for `Receiver`.
    engine.registry().Component<Mixed>("Test::Mixed").Base<Receiver>();
    engine.registry().Component<Emitter>("Test::Emitter").Field("onSay", &Emitter::onSay);
  }

  // Builds a persistent call from names; types are found by their short name, without the "Test::"
  // they were registered with. Without `fixed` the argument stays unset and the method receives
  // what the hook was invoked with. The checks are `EXPECT` because `ASSERT` cannot be used in a
  // function that returns a value, hence the null test on `info`.
  HookCall Call(GameObject& target, std::string_view type, std::string_view method,
                std::optional<Value> fixed = std::nullopt) {
    const TypeInfo* info = engine.registry().Find(type);
    EXPECT_NE(info, nullptr) << type;
    HookCall call;
    call.target = Ref<GameObject>(target);
    call.type = info;
    call.method = info ? info->FindMethod(method) : nullptr;
    EXPECT_NE(call.method, nullptr) << method;
    if (fixed) call.arg = std::make_shared<const Value>(*fixed);
    return call;
  }

  // These initialisers run after the `EngineTest` constructor, so the engine exists, but before
  // the body of `Hooks()`. The object must stay declared above the receiver that is added to it.
  GameObject& object = engine.CreateObject("A");
  Receiver& receiver = object.AddComponent<Receiver>();
};

TEST_F(Hooks, PersistentCallsRunInOrderThenListeners) {
  Hook<std::string> hook;
  // The first call uses its fixed argument, the second takes "own" from the invoke, and `Ping` has
  // no parameter, so its argument goes unused.
  hook.SetPersistentCalls({Call(object, "Receiver", "Say", Value("fixed")), Call(object, "Receiver", "Say"),
                           Call(object, "Receiver", "Ping", Value("ignored"))});
  hook.AddListener([&](const std::string& text) { receiver.heard.push_back("listener " + text); });
  hook.Invoke("own");
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"fixed", "own", "ping", "listener own"}));
}

TEST_F(Hooks, TheHooksArgumentIsConvertedForTheMethod) {
  Hook<int> hook;
  // The hook passes an int and `Scale` takes a float, so 3 arrives converted and is heard as "3".
  hook.SetPersistentCalls({Call(object, "Receiver", "Scale")});
  hook.Invoke(3);
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"3"}));
}

// A target can be gone in two ways: the whole object is destroyed, or the object remains but has
// lost the component. Both are passed over without an error.
TEST_F(Hooks, CallsToGoneTargetsAreSkipped) {
  GameObject& doomed = engine.CreateObject("Doomed");
  doomed.AddComponent<Receiver>();
  GameObject& stripped = engine.CreateObject("Stripped");
  engine.Destroy(stripped.AddComponent<Receiver>());
  Hook<> hook;
  hook.SetPersistentCalls(
      {Call(doomed, "Receiver", "Ping"), Call(stripped, "Receiver", "Ping"), Call(object, "Receiver", "Ping")});
  engine.Destroy(doomed);
  // Destruction takes effect at the end of a frame, so the hook is invoked only after one has run.
  engine.Step(0.02);
  hook.Invoke();
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"ping"}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Hooks, AnObjectCallTargetsTheGameObjectItself) {
  GameObject& panel = engine.CreateObject("Panel");
  Hook<> hook;
  // With "GameObject" as the type, the method is called on the object and no component is looked
  // up.
  hook.SetPersistentCalls({Call(panel, "GameObject", "SetActive", Value(false))});
  hook.Invoke();
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(Hooks, AFailingCallIsLoggedAndTheRestStillRun) {
  Hook<> hook;
  // The text "big" cannot become the float that `Scale` takes. That call is logged with the full
  // type name, the object and the argument's position counted from 1, and `Ping` still runs.
  hook.SetPersistentCalls({Call(object, "Receiver", "Scale", Value("big")), Call(object, "Receiver", "Ping")});
  hook.Invoke();
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"ping"}));
  EXPECT_EQ(Errors(),
            (Lines{"error: hook call Test::Receiver.Scale on \"A\": argument 1: expected a number, got a string"}));
}

// The pointer to a `Mixed` must be adjusted to reach its `Receiver` part. The untouched `listened`
// shows that the call did not write into the `Listener` part in front of it.
TEST_F(Hooks, AMethodDeclaredOnABaseTypeReachesTheBasePart) {
  GameObject& other = engine.CreateObject("Other");
  Mixed& mixed = other.AddComponent<Mixed>();
  Hook<std::string> hook;
  hook.SetPersistentCalls({Call(other, "Mixed", "Say")});
  hook.Invoke("hello");
  EXPECT_EQ(mixed.heard, (std::vector<std::string>{"hello"}));
  EXPECT_EQ(mixed.listened, 0);
}

TEST_F(Hooks, ListenersChangedDuringAnInvokeTakeEffectFromTheNextOne) {
  Hook<> hook;
  std::vector<std::string> heard;
  // Declared before the first listener, which captures it by reference and reads it only once the
  // hook is invoked.
  Hook<>::ListenerId second = 0;
  Hook<>::ListenerId first = hook.AddListener([&] {
    heard.push_back("first");
    hook.RemoveListener(second);
    hook.AddListener([&] { heard.push_back("added"); });
  });
  second = hook.AddListener([&] { heard.push_back("second"); });
  hook.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  heard.clear();
  // Without this, the first listener would run again and add another "added", and the count below
  // would be 2.
  hook.RemoveListener(first);
  hook.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"added"}));
  EXPECT_EQ(hook.listenerCount(), 1u);
}

TEST_F(Hooks, RemovingAllListenersKeepsThePersistentCalls) {
  Hook<> hook;
  hook.SetPersistentCalls({Call(object, "Receiver", "Ping")});
  int heard = 0;
  hook.AddListener([&] { ++heard; });
  hook.RemoveAllListeners();
  hook.Invoke();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"ping"}));
}

TEST_F(Hooks, AHookFieldTakesItsCallsThroughTheRegistry) {
  Emitter& emitter = object.AddComponent<Emitter>();
  const TypeInfo* type = engine.registry().Find("Emitter");
  const FieldInfo* field = type->FindField("onSay");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->type->Name(), "event hook");
  // Must stop the test on failure, as the next line dereferences the pointer.
  ASSERT_NE(field->type->hookArgument, nullptr);
  EXPECT_EQ(field->type->hookArgument->Name(), "string");
  // Registry access is untyped: the component pointer is first cast to the form its type expects,
  // and the field's address is then taken from that.
  void* address = field->address(type->cast(&emitter));
  EXPECT_EQ(field->type->write(address, Value(HookCalls{Call(object, "Receiver", "Say")})), "");
  EXPECT_EQ(field->type->read(address).ToString(), "1 call(s)");
  // A value of the wrong kind is refused with a message and leaves the earlier calls in place, as
  // the invoke below shows.
  EXPECT_EQ(field->type->write(address, Value(3)), "expected an event hook, got an int");
  emitter.onSay.Invoke("through the field");
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"through the field"}));
}

}  // namespace
}  // namespace platform::test
