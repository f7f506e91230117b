// The record format's writer and reader, apart from the game: exact bytes, the forms other
// writers use, and refusals.

#include "game/PlayerDataRecord.hpp"
#include "game/nrbf/Reader.hpp"
#include "game/nrbf/Writer.hpp"
#include "tests/game/RecordBytes.hpp"
#include "tests/game/TextOfLength.hpp"

#include <gtest/gtest.h>

namespace game::nrbf {
namespace {

using test::Bytes;

// A small message that the writer and reader tests share: class 1 of library 2, with two plain
// values, a date, an array member and a null array member. The exact-bytes test spells out its
// encoding, so a change here has to be matched there and in the values the read-back test expects.
Message SmallMessage() {
    Message m;
    m.rootId = 1;
    m.libraries.push_back({2, "Lib"});
    ClassObject c{1, "C", 2, {}};
    c.members.push_back({"a", MemberType::Of(PrimitiveType::Int32), Primitive::Int32(-2)});
    c.members.push_back({"b", MemberType::Of(PrimitiveType::Boolean), Primitive::Boolean(true)});
    c.members.push_back(
        {"t", MemberType::Of(PrimitiveType::DateTime), Primitive::Time({5, DateTimeKind::Local})});
    // The member holds just the identifier 3. The array itself joins the message below as an
    // object with that same identifier, and the two must agree or the writer refuses the message.
    c.members.push_back({"arr", MemberType::ArrayOf(PrimitiveType::Int32), Reference{3}});
    // A null still carries its declared type, since the class record lists a type for it like for
    // the other members.
    c.members.push_back({"none", MemberType::ArrayOf(PrimitiveType::Boolean), Null{}});
    m.Add(c);
    const int32_t values[] = {7, -1};
    m.Add(PrimitiveArray::OfInt32(3, values));
    return m;
}

TEST(NrbfWriter, WritesHeaderLibraryClassValuesArraysAndEnd) {
    // The expected bytes are put together piece by piece, independent of the writer, so a mistake
    // that the writer and the reader share cannot cancel itself out here.
    Bytes expected;
    expected.Header(1).Library(2, "Lib");
    // Record 5 is a class with its types: identifier, name, member count, then the five names
    // together. The types follow as separate runs, so the order of members is what ties a name to
    // its type and later to its value.
    expected.U8(5).I32(1).Str("C").I32(5).Str("a").Str("b").Str("t").Str("arr").Str("none");
    expected.U8(0).U8(0).U8(0).U8(7).U8(7);  // binary types
    expected.U8(8).U8(1).U8(13).U8(8).U8(1); // their primitive types
    expected.I32(2);                         // library of the class
    // The values stand in member order without tags for primitives. A date packs its ticks in the
    // low 62 bits and its kind in the top two: 5 ticks with kind 2 (local) gives
    // 0x8000000000000005. The array member is a reference record (9) to object 3, and the null one
    // is record 10.
    expected.I32(-2).U8(1).U64(5 | (uint64_t{2} << 62)).U8(9).I32(3).U8(10);
    // The referenced array follows the class as a record of its own: type 15, identifier 3, length
    // 2, element type 8 (Int32), then the elements 7 and -1.
    expected.U8(15).I32(3).I32(2).U8(8).I32(7).I32(-1);
    expected.End();
    auto written = Write(SmallMessage());
    ASSERT_TRUE(written) << written.GetError().message;
    EXPECT_EQ(written.Value(), expected.data);
}

// Builds a message around one class that names library 2. Passing false for `withLibrary` leaves
// that library undeclared, which is how the unknown-library case is made.
Message WithRoot(std::vector<Member> members, bool withLibrary = true) {
    Message m;
    if (withLibrary) m.libraries.push_back({2, "Lib"});
    m.Add(ClassObject{1, "C", 2, std::move(members)});
    return m;
}

// Each case breaks one rule between parts of a message: a reference without its object, a value
// that disagrees with its declared type, a member without a type, an undeclared library, and a
// date one tick past the largest allowed.
TEST(NrbfWriter, RefusesMessagesThatDoNotHoldTogether) {
    struct Case {
        const char* name;
        Message message;
        const char* says;
    } cases[] = {
        {"missing array", WithRoot({{"x", MemberType::ArrayOf(PrimitiveType::Int32), Reference{9}}}),
         "object 9 is referred to but not in the message"},
        {"value of another type",
         WithRoot({{"x", MemberType::Of(PrimitiveType::Int32), Primitive::Boolean(true)}}),
         "member 'x' of class 'C' must hold an Int32"},
        {"untyped member", WithRoot({{"x", std::nullopt, Primitive::Int32(1)}}), "has no type"},
        {"unknown library", WithRoot({}, false), "library 2 is not in the message"},
        {"date out of range",
         WithRoot({{"t", MemberType::Of(PrimitiveType::DateTime),
                    Primitive::Time({DateTime::kMaxTicks + 1, DateTimeKind::Utc})}}),
         "out of range"},
    };
    // An unexpected success is recorded and skipped instead of ending the test, so the remaining
    // cases still run and the error is not asked for when there is none.
    for (const Case& c : cases) {
        auto written = Write(c.message);
        if (written) {
            ADD_FAILURE() << c.name << " was written";
            continue;
        }
        // The message is searched for a fragment, so its surrounding wording may change as long as
        // it still names the problem.
        EXPECT_NE(written.GetError().message.find(c.says), std::string::npos)
            << c.name << ": " << written.GetError().message;
    }
}

// A length is written seven bits to a byte, lowest bits first, with the high bit set when another
// byte follows. The cases stand on both sides of the steps: 127 fits in 7F, 128 becomes 80 01 (0 +
// 1 * 128), 16383 is FF 7F (127 + 127 * 128), and 16384 needs a third byte, 80 80 01.
TEST(NrbfStrings, AcrossTheLengthPrefixStepsEachIsWrittenAsItsPrefixSaysAndReadBack) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {{0, {0x00}},         {1, {0x01}},           {127, {0x7F}},
                 {128, {0x80, 0x01}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        const std::string text = test::TextOfLength(c.length);
        Message m;
        // The string is the root object here. The root identifier is not set, and the expected
        // header shows that it is then written as 1, the identifier given to this string.
        m.Add(StringObject{1, text});
        auto written = Write(m);
        ASSERT_TRUE(written) << c.length;
        Bytes expected;
        expected.Header(1).U8(6).I32(1);
        // The prefix comes from the table and the text is appended raw, so the expectation does
        // not depend on the helper's own way of encoding a string length.
        expected.data.insert(expected.data.end(), c.prefix.begin(), c.prefix.end());
        expected.data.insert(expected.data.end(), text.begin(), text.end());
        expected.End();
        EXPECT_EQ(written.Value(), expected.data) << c.length;
        auto read = Read(written.Value());
        ASSERT_TRUE(read) << c.length << ": " << read.GetError().message;
        // The lookup gives a null pointer when the object is absent or of another kind, so it is
        // checked before the value is read.
        const auto* back = read.Value().FindAs<StringObject>(1);
        ASSERT_NE(back, nullptr) << c.length;
        EXPECT_EQ(back->value, text) << c.length;

        // The save itself, its library named at that length.
        PlayerData data;
        // A value to recognise after the round trip. The library name stands ahead of the root
        // class, so a misjudged name length would shift the bytes that follow and the coins could
        // not be expected to come back as 7.
        data.coins = 7;
        Message save = ToMessage(data);
        save.libraries.at(0).name = text;
        auto bytes = Write(save);
        ASSERT_TRUE(bytes) << c.length;
        auto decoded = DecodePlayerData(bytes.Value());
        ASSERT_TRUE(decoded) << c.length << ": " << decoded.GetError().message;
        EXPECT_EQ(decoded.Value().coins, 7) << c.length;
    }
}

// Checks the reader against the writer's own output. The writer's bytes are pinned by the
// exact-bytes test, so a failure here alone points to the reader.
TEST(NrbfReader, ReadsBackWhatTheWriterWrote) {
    auto written = Write(SmallMessage());
    ASSERT_TRUE(written);
    auto read = Read(written.Value());
    ASSERT_TRUE(read) << read.GetError().message;
    const Message& m = read.Value();
    ASSERT_EQ(m.libraries.size(), 1u);
    EXPECT_EQ(m.libraries[0].name, "Lib");
    const ClassObject* c = m.FindAs<ClassObject>(m.rootId);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "C");
    // `std::get` throws when the member holds another alternative, so these lines check the kind
    // of value as well as its content.
    EXPECT_EQ(std::get<Primitive>(c->Find("a")->value).AsInt32(), -2);
    EXPECT_EQ(std::get<Primitive>(c->Find("b")->value).AsBoolean(), true);
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(std::get<Primitive>(c->Find("t")->value).AsDateTime(), (DateTime{5, DateTimeKind::Local}));
    EXPECT_TRUE(std::holds_alternative<Null>(c->Find("none")->value));
    // The array is reached in two steps, as a caller must: take the identifier from the member's
    // reference, then look that object up in the message.
    const auto* array = m.FindAs<PrimitiveArray>(std::get<Reference>(c->Find("arr")->value).id);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Int32s(), (std::vector<int32_t>{7, -1}));
    // Asking for an array's elements as the wrong type gives an empty optional, not a conversion.
    EXPECT_FALSE(array->Booleans().has_value());
}

// A graph that uses the records the game's own writer never does: an untyped class with typed
// primitives, a string, an inline class whose metadata a later record reuses, a run of nulls,
// arrays of objects and strings, a two-dimensional array and a one-dimensional array record.
TEST(NrbfReader, AcceptsTheRecordsOfWholeObjectGraphs) {
    Bytes b;
    b.Header(1).Library(3, "Other");
    // Record 3 gives the member names and the library but no types, so each value that follows
    // must tell its own kind.
    b.U8(3).I32(1).Str("Outer").I32(5).Str("p").Str("q").Str("r").Str("s").Str("u").I32(3);
    // The first 8 is the typed primitive record and the second is the type Int32. Without that
    // second byte the reader could not know how many bytes the value takes.
    b.U8(8).U8(8).I32(42);                                                  // p: typed Int32
    b.U8(6).I32(10).Str("hello");                                           // q: a string
    b.U8(5).I32(11).Str("Inner").I32(1).Str("v").U8(0).U8(8).I32(3).I32(5); // r: inline class
    // One record covers two members, so the reader must move on by the count and not by one. This
    // form keeps its count in a single byte, while record 14 below uses four.
    b.U8(13).U8(2);                                                         // s and u: null
    // Record 1 gives a new identifier, 12, then the identifier of the class whose metadata it
    // borrows, 11, then just the values. The name and the types have to be remembered from the
    // earlier record.
    b.U8(1).I32(12).I32(11).I32(6);                                         // another Inner
    // Three elements of different forms: a reference to object 12, a null, and a typed Boolean
    // that is true.
    b.U8(16).I32(13).I32(3).U8(9).I32(12).U8(10).U8(8).U8(1).U8(1);         // objects
    b.U8(17).I32(14).I32(2).U8(6).I32(15).Str("x").U8(14).I32(1);           // strings
    // The four Int16 elements take eight bytes, written here as two 32-bit numbers. In
    // little-endian order they are 1, 0, 2, 0.
    b.U8(7).I32(16).U8(2).I32(2).I32(2).I32(2).U8(0).U8(7).I32(1).I32(2);   // 2 x 2 Int16
    b.U8(7).I32(17).U8(0).I32(1).I32(2).U8(0).U8(8).I32(9).I32(10);         // one-dimensional Int32
    b.End();
    auto read = Read(b.data);
    ASSERT_TRUE(read) << read.GetError().message;
    const Message& m = read.Value();
    const ClassObject* outer = m.FindAs<ClassObject>(1);
    ASSERT_NE(outer, nullptr);
    // The untyped record leaves the member without a type, even though its value was a typed
    // primitive.
    EXPECT_FALSE(outer->members[0].type.has_value());
    EXPECT_EQ(std::get<Primitive>(outer->Find("p")->value).AsInt32(), 42);
    // The string stood inline in the class, yet the member holds a reference: the reader stores
    // nested objects in the message under their own identifiers.
    EXPECT_EQ(m.FindAs<StringObject>(std::get<Reference>(outer->Find("q")->value).id)->value, "hello");
    const ClassObject* inner = m.FindAs<ClassObject>(std::get<Reference>(outer->Find("r")->value).id);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(std::get<Primitive>(inner->Find("v")->value).AsInt32(), 5);
    EXPECT_TRUE(std::holds_alternative<Null>(outer->Find("s")->value));
    EXPECT_TRUE(std::holds_alternative<Null>(outer->Find("u")->value));
    const ClassObject* reused = m.FindAs<ClassObject>(12);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->name, "Inner");
    EXPECT_EQ(std::get<Primitive>(reused->Find("v")->value).AsInt32(), 6);
    // The two-dimensional array is kept only as an object of another kind, so its identifier is
    // known. The one-dimensional record, by contrast, ends up as an ordinary primitive array.
    EXPECT_NE(m.FindAs<OtherObject>(16), nullptr);
    ASSERT_NE(m.FindAs<PrimitiveArray>(17), nullptr);
    EXPECT_EQ(m.FindAs<PrimitiveArray>(17)->Int32s(), (std::vector<int32_t>{9, 10}));
}

// The start of a class "C" of library 2 with `members`, typed, up to its values.
Bytes ClassStart(int32_t id, std::initializer_list<std::pair<const char*, std::pair<int, int>>> members) {
    // A member is a name with a pair: its binary type and its primitive type. The three loops are
    // needed because the format groups all names, then all types, then the extra type information.
    Bytes b;
    b.U8(5).I32(id).Str("C").I32(static_cast<int64_t>(members.size()));
    for (const auto& m : members)
        b.Str(m.first);
    for (const auto& m : members)
        b.U8(m.second.first);
    // A negative second number means that the type has no extra byte, as with a plain object.
    // Writing one anyway would shift the library identifier after it.
    for (const auto& m : members)
        if (m.second.second >= 0) b.U8(m.second.second);
    return b.I32(2);
}

// The usual opening for the damage cases: root 1 and library 2, the library that `ClassStart`
// names.
Bytes Start() {
    return std::move(Bytes().Header(1).Library(2, "Lib"));
}

// Many cases stop right where the reader has to give up. Those about references, libraries or the
// root run on to the end record, because such faults show only once the whole message is known.
TEST(NrbfReader, RefusesDamageNamingWhatIsWrong) {
    const std::pair<int, int> kInt{0, 8}, kBool{0, 1}, kDate{0, 13}, kIntArray{7, 8}, kObject{2, -1};
    struct Case {
        const char* name;
        Bytes bytes;
        const char* says;
    };
    // Forty classes, each standing as the value of the one before, pass the limit of 32. Their
    // identifiers differ, so the depth is refused and not a repeated identifier.
    Bytes nested = Start();
    for (int i = 0; i < 40; ++i)
        nested.Append(ClassStart(i + 1, {{"n", kObject}}));
    // The sizes are chosen so that a claim can be refused from the bytes left, before any memory
    // is set aside: 100000000 Int32 elements would need 400000000 bytes. A truncated Int32 with 2
    // of its 4 bytes also checks that the message names the member and class.
    std::vector<Case> cases = {
        {"empty file", Bytes(), "truncated: the header"},
        {"no header", std::move(Bytes().U8(5).I32(1)), "not a message"},
        {"version 2.0", std::move(Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0)), "format version 2.0"},
        {"unknown record", std::move(Start().U8(99)), "99 (unknown) cannot stand here"},
        {"method call", std::move(Start().U8(21)), "21 (method call) cannot stand here"},
        {"no end record", std::move(Start().Append(ClassStart(1, {{"a", kInt}})).I32(1)), "no end record"},
        {"member count beyond the file", std::move(Start().U8(5).I32(1).Str("C").I32(1000000000)),
         "member count of class 'C' 1000000000 is more than"},
        {"negative member count", std::move(Start().U8(5).I32(1).Str("C").I32(-1)), "is negative"},
        {"name longer than the file", std::move(Start().U8(5).I32(1).U8(100).U8('C')),
         "a class name needs 100 bytes"},
        {"malformed name length",
         std::move(Start().U8(5).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F)),
         "length of a class name is malformed"},
        {"unknown member type", std::move(Start().U8(5).I32(1).Str("C").I32(1).Str("a").U8(9)),
         "unknown member type 9"},
        {"primitive type String", std::move(Start().Append(ClassStart(1, {{"a", {0, 18}}}))),
         "String, which cannot hold values"},
        {"truncated value", std::move(Start().Append(ClassStart(1, {{"a", kInt}})).U8(1).U8(2)),
         "truncated: an Int32 value needs 4 bytes, 2 left (member 'a' of class 'C')"},
        {"Boolean 2", std::move(Start().Append(ClassStart(1, {{"a", kBool}})).U8(2).End()),
         "a Boolean holds 2"},
        {"date past 9999",
         std::move(Start().Append(ClassStart(1, {{"t", kDate}})).U64(DateTime::kMaxTicks + 1).End()),
         "beyond the year 9999"},
        {"array longer than the file",
         std::move(Start()
                       .Append(ClassStart(1, {{"x", kIntArray}}))
                       .U8(9)
                       .I32(3)
                       .U8(15)
                       .I32(3)
                       .I32(100000000)
                       .U8(8)),
         "an array of 100000000 Int32 values needs 400000000 bytes"},
        {"negative array length",
         std::move(
             Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(9).I32(3).U8(15).I32(3).I32(-4).U8(8)),
         "the array length is negative"},
        {"array of primitive type 4",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(9).I32(3).U8(15).I32(3).I32(0).U8(4)),
         "unknown primitive type 4"},
        {"identifier used twice",
         std::move(
             Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(9).I32(3).U8(15).I32(1).I32(0).U8(8).End()),
         "identifier 1 is used twice"},
        {"reference to nothing",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(9).I32(8).End()),
         "reference to object 8, which the message does not hold"},
        {"library never declared",
         std::move(Bytes().Header(1).Append(ClassStart(1, {{"a", kInt}})).I32(0).End()),
         "library 2 is named but never declared"},
        {"root missing",
         std::move(Bytes().Header(5).Library(2, "Lib").Append(ClassStart(1, {{"a", kInt}})).I32(0).End()),
         "the root object 5 is missing"},
        {"bytes after the end", std::move(Start().Append(ClassStart(1, {{"a", kInt}})).I32(0).End().U8(0)),
         "1 bytes follow the message end"},
        {"metadata of nothing", std::move(Start().U8(1).I32(1).I32(7)),
         "which no earlier class record describes"},
        {"null run over a primitive",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}, {"a", kInt}})).U8(13).U8(2)),
         "a run of nulls covers a primitive member"},
        {"null run past the members",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(13).U8(2)),
         "goes past the last member"},
        {"typed primitive for an array",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(8).U8(8).I32(1)),
         "8 (typed primitive) cannot stand for a value of type array of primitives"},
        {"inline array",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(15).I32(3).I32(0).U8(8)),
         "15 (array of primitives) cannot stand for a value"},
        {"deep nesting", nested, "objects nest deeper than 32"},
        // A class nested in a class that reuses the id of the one still being read: its three
        // members replaced the one the outer record was walking, which then wrote past it (a
        // heap overflow).
        {"nested class reusing the outer id",
         std::move(Start()
                       .Append(ClassStart(1, {{"n", kObject}}))
                       .Append(ClassStart(1, {{"x", kInt}, {"y", kInt}, {"z", kInt}}))
                       .I32(7)
                       .I32(8)
                       .I32(9)
                       .I32(1)
                       .I32(2)
                       .End()),
         "object identifier 1 is used twice"},
        {"nested class reusing an earlier id",
         std::move(Start()
                       .U8(6)
                       .I32(4)
                       .Str("s")
                       .Append(ClassStart(1, {{"n", kObject}}))
                       .Append(ClassStart(4, {{"x", kInt}}))),
         "object identifier 4 is used twice"},
        {"array reusing a class id",
         std::move(Start().Append(ClassStart(1, {{"x", kIntArray}})).U8(9).I32(1).U8(15).I32(1).I32(0).U8(8)),
         "object identifier 1 is used twice"},
        {"class metadata of an array", std::move(Start().U8(15).I32(3).I32(0).U8(8).U8(1).I32(1).I32(3)),
         "which no earlier class record describes"},
        {"string element reusing its array id", std::move(Start().U8(17).I32(3).I32(1).U8(6).I32(3).Str("x")),
         "object identifier 3 is used twice"},
    };
    // The cases are read independently, and one that is wrongly accepted is reported by name
    // without stopping the others.
    for (const Case& c : cases) {
        auto read = Read(c.bytes.data);
        if (read) {
            ADD_FAILURE() << c.name << " was read";
            continue;
        }
        // The fragment matters as much as the refusal: damaged input could be rejected for an
        // unrelated reason, and then the check meant by the case would go untested.
        EXPECT_NE(read.GetError().message.find(c.says), std::string::npos)
            << c.name << ": " << read.GetError().message;
    }
}

} // namespace
} // namespace game::nrbf
