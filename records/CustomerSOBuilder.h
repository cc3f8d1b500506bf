/*
 * Carries one customer record as plain values; the catalogue sets name from the file before Read
 * fills the rest.
 */
#pragma once

#include <cstdint>
#include <string>

namespace kb {

class RecordReader;

struct CustomerSOBuilder {
    static constexpr const char* kType = "CustomerSOBuilder";

    std::string name;
    std::string normal;
    std::string happy;
    std::string sad;
    std::int32_t levelToShow = 0;
    std::int32_t xpToGive = 0;

    void Read(RecordReader& r);
};

}  // namespace kb
