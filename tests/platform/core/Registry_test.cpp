/*
 * Checks the registry that describes C++ types by name, so that fields, methods and statics can be
 * read, written and called with dynamic values. The fixture registers a family of small test types
 * and puts a Holder on an object. Its helpers find an entry by name, cast the component through
 * its type info, and hand the resulting address to the field's type description or to the method's
 * invoker. Writes and calls report trouble as text, where an empty string means success, and the
 * parameterised tables compare that text word for word.
 */
#include "EngineTestSupport.h"

namespace platform::test {
namespace {

// The gap before 5 matters: 2 lies between valid numbers but names no value, so a write of 2 has
// to be refused.
enum class Mode { Idle, Run, Fly = 5 };

// The defaults are not zero, so a partial write shows whether the fields it leaves out keep their
// values.
struct Reward {
  int coins = 1;
  float weight = 0.5f;
  std::string label = "none";
};

struct Identified {
  int id = 0;
};
// A record with a registered base; the virtual destructor puts the base part after the vtable.
struct Tagged : Identified {
  virtual ~Tagged() = default;
  std::string tag = "plain";
};

class Target : public Component {};

// Carries fields of many kinds, so that each kind of type description is exercised. The initial
// values are part of the tests: the write table expects to read them back after a refused write.
class Holder : public Component {
 public:
  int count = 0;
  std::int64_t total = 0;
  float speed = 1.0f;
  bool on = false;
  std::string title;
  glm::vec3 offset{0.0f};
  Color tint{1.0f};
  Mode mode = Mode::Idle;
  Reward best;
  std::vector<Reward> rewards;
  Tagged tagged;
  Ref<GameObject> object;
  Ref<Target> target;

  int Add(int a, int b) { return a + b; }
  void SetSpeed(float s) { speed = s; }
  // A const method, so registration has to accept those as well as the non-const ones above.
  [[nodiscard]] std::string Title() const { return title; }
};

class Unit : public Component {
 public:
  int health = 10;
  void Heal(int amount) { health += amount; }
};
class Hero : public Unit {
 public:
  std::string nick = "hero";
};
class Sidekick : public Hero {};  // not registered

struct Constants {
  // Shared by all tests in the process, unlike the fixture's members, which are new for each test.
  static inline int levelNo = 1;
  static std::string Greet(std::string name) { return "hello " + name; }
};

// These two are registered under the same short name with different qualifiers, which makes the
// short name ambiguous.
struct SameA {};
struct SameB {};

class RegistryTest : public EngineTest {
 protected:
  // The member initialisers run before this body, so the Holder component already exists when its
  // type is registered.
  RegistryTest() {
    Registry& r = engine.registry();
    r.Enum<Mode>("Test::Mode", {{"Idle", Mode::Idle}, {"Run", Mode::Run}, {"Fly", Mode::Fly}});
    r.Record<Reward>("Test::Reward")
        .Field("coins", &Reward::coins)
        .Field("weight", &Reward::weight)
        .Field("label", &Reward::label);
    r.Record<Identified>("Test::Identified").Field("id", &Identified::id);
    r.Record<Tagged>("Test::Tagged").Base<Identified>().Field("tag", &Tagged::tag);
    r.Component<Target>("Test::Target");
    r.Component<Holder>("Test::Holder")
        .Field("count", &Holder::count)
        .Field("total", &Holder::total)
        .Field("speed", &Holder::speed)
        .Field("on", &Holder::on)
        .Field("title", &Holder::title)
        .Field("offset", &Holder::offset)
        .Field("tint", &Holder::tint)
        .Field("mode", &Holder::mode)
        .Field("best", &Holder::best)
        .Field("rewards", &Holder::rewards)
        .Field("tagged", &Holder::tagged)
        .Field("object", &Holder::object)
        .Field("target", &Holder::target)
        .Method("Add", &Holder::Add)
        .Method("SetSpeed", &Holder::SetSpeed)
        .Method("Title", &Holder::Title);
    r.Component<Unit>("Test::Unit").Field("health", &Unit::health).Method("Heal", &Unit::Heal);
    r.Component<Hero>("Test::Hero").Base<Unit>().Field("nick", &Hero::nick);
    // The registered name of the static differs from its C++ name, so a lookup shows which of the
    // two counts.
    r.Class<Constants>("Test::Constants")
        .Static("LEVELNO", &Constants::levelNo)
        .StaticMethod("Greet", &Constants::Greet);
    r.Class<SameA>("One::Same");
    r.Class<SameB>("Two::Same");
    // Undoes the write made by the statics test, which would otherwise leak into later tests.
    Constants::levelNo = 1;
    // Has to come after the registrations above, since the lookup goes by registered name.
    holderType = r.Find("Test::Holder");
  }

  // The name must be one registered on Holder, because the pointer is dereferenced to form the
  // result.
  const FieldInfo& Field(std::string_view name) {
    const FieldInfo* f = holderType->FindField(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
  // The cast turns the component into the pointer that the field's address function works from;
  // the type description then converts the value and stores it there. Returns the error text,
  // empty on success.
  std::string Write(std::string_view field, const Value& v) {
    return Field(field).type->write(Field(field).address(holderType->cast(&holder)), v);
  }
  Value Read(std::string_view field) {
    return Field(field).type->read(Field(field).address(holderType->cast(&holder)));
  }
  // The arguments are taken by value, so the invoker works on a copy and the rows of the case
  // table stay as they are.
  CallResult Call(std::string_view method, std::vector<Value> args) {
    const MethodInfo* m = holderType->FindMethod(method);
    EXPECT_NE(m, nullptr) << method;
    return m->invoke(holderType->cast(&holder), args);
  }

  // Must stay declared before holder: members are initialised in declaration order, and holder is
  // created from this object.
  GameObject& object = engine.CreateObject("Holder");
  Holder& holder = object.AddComponent<Holder>();
  const TypeInfo* holderType = nullptr;
};

struct LookupCase {
  const char* name;
  const char* found;  // qualified name, or "" for none
  const char* error;
};

class Lookup : public RegistryTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, ByQualifiedOrUniqueShortName) {
  const LookupCase& c = GetParam();
  std::string error;
  const TypeInfo* t = engine.registry().Find(c.name, &error);
  // A null result is compared as an empty name, so a failing row has an empty second column and a
  // message in the third.
  EXPECT_EQ(t ? t->qualifiedName : "", c.found);
  EXPECT_EQ(error, c.error);
}

// A short name is enough while one type bears it. "Same" fits two types, so the lookup fails and
// lists both candidates. GameObject is found although the fixture does not register it.
INSTANTIATE_TEST_SUITE_P(
    Names, Lookup,
    ::testing::Values(LookupCase{"Test::Holder", "Test::Holder", ""}, LookupCase{"Holder", "Test::Holder", ""},
                      LookupCase{"One::Same", "One::Same", ""},
                      LookupCase{"Same", "", "type name \"Same\" is ambiguous (One::Same, Two::Same)"},
                      LookupCase{"Nowhere", "", "unknown type \"Nowhere\""},
                      LookupCase{"Test::Nowhere", "", "unknown type \"Test::Nowhere\""},
                      LookupCase{"GameObject", "GameObject", ""}));

TEST_F(RegistryTest, TypesAreFoundByTheirCppType) {
  EXPECT_EQ(engine.registry().Of<Holder>(), holderType);
  EXPECT_EQ(engine.registry().TypeOf(holder), holderType);
  EXPECT_EQ(engine.registry().FindEnum("Mode"), engine.registry().FindEnum("Test::Mode"));
  EXPECT_NE(engine.registry().FindEnum("Mode"), nullptr);
}

TEST_F(RegistryTest, AnUnregisteredSubclassAnswersAsItsNearestRegisteredBase) {
  Sidekick& sidekick = object.AddComponent<Sidekick>();
  // Hero is one step up from Sidekick and Unit two, so the answer must be the closer one.
  EXPECT_EQ(engine.registry().TypeOf(sidekick), engine.registry().Find("Test::Hero"));
}

struct WriteCase {
  const char* field;
  Value value;
  const char* error;     // "" when accepted
  const char* readBack;  // the field's text afterwards
};

class FieldWrites : public RegistryTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FieldWrites, ConvertOrExplain) {
  const WriteCase& c = GetParam();
  // The read comes after the write in refused cases too, which shows that a failed write leaves
  // the field alone.
  EXPECT_EQ(Write(c.field, c.value), c.error);
  EXPECT_EQ(Read(c.field).ToString(), c.readBack);
}

// A float is accepted for a whole number only without a fraction: 4.0 becomes 4, 2.5 is refused,
// not rounded. The limits are tested at the edge: -2147483648 just fits an int, 2147483648 is one
// too many, and 9223372036854775808.0 is 2^63, one past the 64-bit maximum. A three-part vector
// written to a colour gets alpha 1. An enumeration takes a name or a registered number. A record
// write touches only the fields it names, and errors inside it are prefixed with the field name.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldWrites,
    ::testing::Values(
        WriteCase{"count", Value(3), "", "3"}, WriteCase{"count", Value(4.0), "", "4"},
        WriteCase{"count", Value(2.5), "expected a whole number, got a float", "0"},
        WriteCase{"count", Value(true), "expected a whole number, got a bool", "0"},
        WriteCase{"count", Value("3"), "expected a whole number, got a string", "0"},
        WriteCase{"count", Value(1e12), "1000000000000 is out of range", "0"},
        WriteCase{"count", Value(2147483648LL), "2147483648 is out of range", "0"},
        WriteCase{"count", Value(-2147483648LL), "", "-2147483648"},
        WriteCase{"total", Value(9007199254740992LL), "", "9007199254740992"},
        WriteCase{"total", Value(9223372036854775808.0), "9.223372e+18 is out of range", "0"},
        WriteCase{"speed", Value(2), "", "2"}, WriteCase{"speed", Value(0.25), "", "0.25"},
        WriteCase{"speed", Value("fast"), "expected a number, got a string", "1"},
        WriteCase{"on", Value(true), "", "true"},
        WriteCase{"on", Value(1), "expected true or false, got an int", "false"},
        WriteCase{"title", Value("Boss"), "", "Boss"}, WriteCase{"offset", Value(glm::vec3(1, 2, 3)), "", "1 2 3"},
        WriteCase{"tint", Value(glm::vec3(0.5f, 0, 1)), "", "0.5 0 1 1"}, WriteCase{"mode", Value("Run"), "", "Run"},
        WriteCase{"mode", Value(5), "", "Fly"}, WriteCase{"mode", Value(2), "Test::Mode has no value 2", "Idle"},
        WriteCase{"mode", Value("Walk"), "unknown Test::Mode value \"Walk\"", "Idle"},
        WriteCase{"mode", Value(1.5), "expected an enumeration value name or integer, got a float", "Idle"},
        WriteCase{"best", Value(RecordFields{{"coins", Value(7)}}), "", "coins 7\nweight 0.5\nlabel none"},
        WriteCase{"best", Value(RecordFields{{"gold", Value(7)}}), "Test::Reward has no field \"gold\"",
                  "coins 1\nweight 0.5\nlabel none"},
        WriteCase{"best", Value(RecordFields{{"weight", Value("heavy")}}), "weight: expected a number, got a string",
                  "coins 1\nweight 0.5\nlabel none"},
        WriteCase{"object", Value(), "", "none"},
        WriteCase{"target", Value(7), "expected a component reference, got an int", "none"}));

TEST_F(RegistryTest, EnumFieldsReadAsNamedValues) {
  holder.mode = Mode::Fly;
  Value v = Read("mode");
  // The value holds both the number and its enumeration type, so the name can be found from the
  // value alone.
  ASSERT_NE(v.As<EnumValue>(), nullptr);
  EXPECT_EQ(v.As<EnumValue>()->value, 5);
  EXPECT_EQ(v.As<EnumValue>()->type, engine.registry().FindEnum("Mode"));
  // What was read can be written back unchanged.
  EXPECT_EQ(Write("mode", v), "");
}

TEST_F(RegistryTest, ListsOfRecordsReadAndWriteAsAWhole) {
  // Each element starts as a default Reward and takes over the given fields, so the first keeps
  // weight 0.5 and label "none".
  ValueList list{Value(RecordFields{{"coins", Value(5)}}),
                 Value(RecordFields{{"label", Value("gold")}, {"weight", Value(2)}})};
  EXPECT_EQ(Write("rewards", Value(list)), "");
  ASSERT_EQ(holder.rewards.size(), 2u);
  EXPECT_EQ(holder.rewards[0].coins, 5);
  EXPECT_EQ(holder.rewards[0].label, "none");
  EXPECT_EQ(holder.rewards[1].label, "gold");
  EXPECT_FLOAT_EQ(holder.rewards[1].weight, 2.0f);
  // The text follows the order of registration, not that of the input: the second element was
  // given label before weight.
  EXPECT_EQ(Read("rewards").ToString(), "coins 5\nweight 0.5\nlabel none\ncoins 1\nweight 2\nlabel gold");

  // The message is built from the outside in: element index, then field, then reason.
  EXPECT_EQ(Write("rewards", Value(ValueList{Value(RecordFields{}), Value(RecordFields{{"coins", Value("x")}})})),
            "[1]: coins: expected a whole number, got a string");
  EXPECT_EQ(holder.rewards.size(), 2u) << "a failed write leaves the list as it was";
  EXPECT_EQ(Write("rewards", Value(3)), "expected a list, got an int");
}

TEST_F(RegistryTest, ListElementsAreReachableOneByOne) {
  const TypeDesc& list = *Field("rewards").type;
  EXPECT_EQ(list.Name(), "list of Test::Reward");
  ASSERT_NE(list.element, nullptr);
  // For a list, Type() answers with the record type of its elements.
  EXPECT_EQ(list.Type(), engine.registry().Find("Test::Reward"));
  void* address = Field("rewards").address(holderType->cast(&holder));
  list.resize(address, 3);
  EXPECT_EQ(list.size(address), 3u);
  // The element address is asked for after the resize, because growing a vector may move its
  // elements.
  EXPECT_EQ(list.element->write(list.at(address, 2), Value(RecordFields{{"coins", Value(9)}})), "");
  EXPECT_EQ(holder.rewards[2].coins, 9);
  EXPECT_EQ(list.element->read(list.at(address, 0)).ToString(), "coins 1\nweight 0.5\nlabel none");
}

TEST_F(RegistryTest, RecordsIncludeTheFieldsOfTheirBase) {
  holder.tagged.id = 4;
  EXPECT_EQ(Read("tagged").ToString(), "id 4\ntag plain");
  // The base part need not start where Tagged starts, so writing id without adjusting the address
  // would hit other bytes.
  EXPECT_EQ(Write("tagged", Value(RecordFields{{"id", Value(8)}, {"tag", Value("boss")}})), "");
  EXPECT_EQ(holder.tagged.id, 8);
  EXPECT_EQ(holder.tagged.tag, "boss");
}

TEST_F(RegistryTest, AComponentReferenceWrittenFromAnObjectPicksTheComponent) {
  GameObject& other = engine.CreateObject("Other");
  // Added ahead of the Target, so taking the object's first component would pick the wrong one.
  AddProbe(other, "first");
  Target& target = other.AddComponent<Target>();
  EXPECT_EQ(Write("target", Value(Ref<GameObject>(other))), "");
  EXPECT_EQ(holder.target.Get(), &target);
  // A component reference is shown by the name of its object.
  EXPECT_EQ(Read("target").ToString(), "Other");

  GameObject& plain = engine.CreateObject("Plain");
  EXPECT_EQ(Write("target", Value(Ref<GameObject>(plain))), "\"Plain\" has no Test::Target");
  EXPECT_EQ(Write("target", Value(Ref<Component>(other.GetComponent<Probe>()))), "the component is not a Test::Target");
  // Neither of the two refused writes above has cleared or replaced the reference.
  EXPECT_EQ(holder.target.Get(), &target);
  EXPECT_EQ(Write("target", Value()), "");
  EXPECT_FALSE(holder.target);
}

TEST_F(RegistryTest, AnObjectReferenceWrittenFromAComponentTakesItsObject) {
  GameObject& other = engine.CreateObject("Other");
  EXPECT_EQ(Write("object", Value(Ref<Component>(&other.AddComponent<Target>()))), "");
  EXPECT_EQ(holder.object.Get(), &other);
}

TEST_F(RegistryTest, ReferencesToDestroyedTargetsReadAsNone) {
  GameObject& other = engine.CreateObject("Other");
  holder.target = &other.AddComponent<Target>();
  holder.object = &other;
  engine.Destroy(other);
  // The references are read after a whole step, by which time the destruction must have taken
  // effect.
  engine.Step(0.02);
  for (std::string_view field : {"target", "object"}) {
    Value v = Read(field);
    EXPECT_EQ(v.ToString(), "none") << field;
  }
  // The value still is a component reference, only one that points to nothing.
  EXPECT_EQ(Read("target").As<Ref<Component>>()->Get(), nullptr);
}

TEST_F(RegistryTest, BaseFieldsAndMethodsAreFoundFromTheDerivedType) {
  Hero& hero = object.AddComponent<Hero>();
  const TypeInfo* heroType = engine.registry().Find("Hero");
  ASSERT_NE(heroType, nullptr);
  EXPECT_TRUE(heroType->IsA(*engine.registry().Find("Unit")));
  EXPECT_FALSE(engine.registry().Find("Unit")->IsA(*heroType));

  // Receives the type that declares the member found. Addresses and calls work on that type, so
  // the hero is cast through owner and not through heroType.
  const TypeInfo* owner = nullptr;
  const FieldInfo* health = heroType->FindField("health", &owner);
  ASSERT_NE(health, nullptr);
  EXPECT_EQ(owner, engine.registry().Find("Unit"));
  EXPECT_EQ(health->type->read(health->address(owner->cast(&hero))).ToString(), "10");

  const MethodInfo* heal = heroType->FindMethod("Heal", &owner);
  ASSERT_NE(heal, nullptr);
  Value five(5);
  EXPECT_TRUE(heal->invoke(owner->cast(&hero), std::span(&five, 1)).ok());
  EXPECT_EQ(hero.health, 15);

  EXPECT_NE(heroType->FindField("nick"), nullptr);
  // The search goes from a type up to its bases, not down to derived types.
  EXPECT_EQ(engine.registry().Find("Unit")->FindField("nick"), nullptr);
  // Here owner is the type that declares Heal, which Holder does not derive from.
  EXPECT_EQ(owner->cast(&holder), nullptr) << "a cast to the wrong type fails";
}

TEST_F(RegistryTest, StaticMembersAndMethods) {
  const TypeInfo* constants = engine.registry().Find("Constants");
  ASSERT_NE(constants, nullptr);
  const StaticFieldInfo* levelNo = constants->FindStatic("LEVELNO");
  ASSERT_NE(levelNo, nullptr);
  // The entry points at the C++ variable itself, so no instance is needed, and set() is seen by
  // ordinary code at once.
  EXPECT_EQ(levelNo->address, &Constants::levelNo);
  EXPECT_EQ(levelNo->get().ToString(), "1");
  EXPECT_EQ(levelNo->set(Value(7)), "");
  EXPECT_EQ(Constants::levelNo, 7);
  EXPECT_EQ(levelNo->set(Value("seven")), "expected a whole number, got a string");

  const StaticMethodInfo* greet = constants->FindStaticMethod("Greet");
  ASSERT_NE(greet, nullptr);
  Value ann("Ann");
  CallResult r = greet->invoke(std::span(&ann, 1));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.result.ToString(), "hello Ann");
  EXPECT_EQ(greet->invoke({}).error, "takes 1 argument(s), 0 given");
  EXPECT_EQ(constants->FindStatic("levelNo"), nullptr);
}

struct CallCase {
  const char* method;
  std::vector<Value> args;
  const char* error;
  const char* result;
};

class MethodCalls : public RegistryTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(MethodCalls, ConvertTheirArgumentsOrExplain) {
  const CallCase& c = GetParam();
  // Set before the call, because the Title row expects this text as its result.
  holder.title = "Boss";
  CallResult r = Call(c.method, c.args);
  EXPECT_EQ(r.error, c.error);
  EXPECT_EQ(r.result.ToString(), c.result);
}

// Arguments convert by the same rules as field writes, so 2.0 passes for an int and 2.5 does not.
// Messages count arguments from 1. The result is "none" both for a failed call and for a method
// that returns nothing, so the error text tells the two apart.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MethodCalls,
    ::testing::Values(
        CallCase{"Add", {Value(2), Value(3)}, "", "5"}, CallCase{"Add", {Value(2.0), Value(3)}, "", "5"},
        CallCase{"Add", {Value(2)}, "takes 2 argument(s), 1 given", "none"},
        CallCase{"Add", {Value(2), Value("x")}, "argument 2: expected a whole number, got a string", "none"},
        CallCase{"Add", {Value(2.5), Value(1)}, "argument 1: expected a whole number, got a float", "none"},
        CallCase{"SetSpeed", {Value(4)}, "", "none"}, CallCase{"Title", {}, "", "Boss"}));

}  // namespace
}  // namespace platform::test
