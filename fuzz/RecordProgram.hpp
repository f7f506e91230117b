#pragma once
// Reads a fuzzer's input as a list of records to write, and writes them as a message: each input
// byte picks a record or a field, so a mutation of the input adds, drops, reorders or changes
// whole records (class records, values, references, arrays, nulls) rather than bytes that the
// reader's length checks refuse at once. Ids, names and types come from small sets, so records
// meet: a reference finds an object, a class record reuses a class's metadata or the id of a
// class still being read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

class RecordProgram {
public:
    RecordProgram(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    std::vector<uint8_t> Message() {
        Header();
        while (pos_ < size_ && out_.size() < (1u << 16))
            Record();
        return std::move(out_);
    }

private:
    uint8_t Take() { return pos_ < size_ ? data_[pos_++] : 0; }
    int32_t Id() { return Take() % 8 - 1; } // -1 to 6: ids that collide and ids that refer
    void U8(int v) { out_.push_back(static_cast<uint8_t>(v)); }
    void I32(int64_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Str(const std::string& s) {
        size_t n = s.size();
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    std::string Name() {
        static const char* names[] = {"PlayerData", "coins", "skins", "coinStars",   "firstOpenTime",
                                      "tutoDone",   "x",     "",      "System.Int32"};
        return names[Take() % (sizeof names / sizeof *names)];
    }
    void Header() { U8(0), I32(1 + Take() % 3), I32(-1), I32(1), I32(0); }
    void Bytes(int n) {
        for (int i = 0; i < n; ++i)
            U8(Take());
    }

    void Record() {
        switch (Take() % 13) {
        case 0: // library
            U8(12), I32(Id()), Str(Name());
            break;
        case 1: {                          // class with members and types
            int type = 3 + Take() % 3 * 1; // 3: members, 4: system class with types, 5: with types
            int count = Take() % 6;
            U8(type), I32(Id()), Str(Name()), I32(count);
            for (int i = 0; i < count; ++i)
                Str(Name());
            if (type != 3) {
                std::vector<int> binary;
                for (int i = 0; i < count; ++i)
                    binary.push_back(Take() % 9);
                for (int b : binary)
                    U8(b);
                for (int b : binary) {
                    if (b == 0 || b == 7) U8(Take() % 19);
                    if (b == 3 || b == 4) Str(Name());
                    if (b == 4) I32(Id());
                }
            }
            if (type != 4) I32(Id());
            break;
        }
        case 2: // class reusing metadata
            U8(1), I32(Id()), I32(Id());
            break;
        case 3: // Int32 value
            Bytes(4);
            break;
        case 4: // Boolean value
            U8(Take() % 3);
            break;
        case 5: // DateTime value
            Bytes(8);
            break;
        case 6: // member reference
            U8(9), I32(Id());
            break;
        case 7: // nulls
            switch (Take() % 3) {
            case 0:
                U8(10);
                break;
            case 1:
                U8(13), U8(Take());
                break;
            default:
                U8(14), I32(Take() % 40 - 2);
                break;
            }
            break;
        case 8: { // array of primitives
            int length = Take() % 12 - 1;
            int type = Take() % 19;
            U8(15), I32(Id()), I32(length), U8(type);
            Bytes(length > 0 ? length * (type == 13 ? 8 : type == 8 ? 4 : 1) : 0);
            break;
        }
        case 9: // string
            U8(6), I32(Id()), Str(Name());
            break;
        case 10: // array of objects or strings, or a general array
            switch (Take() % 3) {
            case 0:
                U8(16), I32(Id()), I32(Take() % 5);
                break;
            case 1:
                U8(17), I32(Id()), I32(Take() % 5);
                break;
            default: {
                int rank = 1 + Take() % 2;
                U8(7), I32(Id()), U8(Take() % 6), I32(rank);
                for (int i = 0; i < rank; ++i)
                    I32(Take() % 4);
                U8(Take() % 9), U8(Take() % 19);
                break;
            }
            }
            break;
        case 11: // a raw byte
            U8(Take());
            break;
        default: // the end
            U8(11);
            break;
        }
    }

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    std::vector<uint8_t> out_;
};

} // namespace fuzz
