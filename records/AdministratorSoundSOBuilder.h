#pragma once

#include <string>
#include <vector>

namespace kb {

class RecordReader;

// An administrator's voice lines; each line is drawn at random from its list.
struct AdministratorSoundSOBuilder {
    static constexpr const char* kType = "AdministratorSoundSOBuilder";

    std::string name;
    std::vector<std::string> welcome;
    std::vector<std::string> bye;
    std::vector<std::string> happyBento;
    std::vector<std::string> sadBento;
    std::vector<std::string> combo;

    void Read(RecordReader& r);
};

}  // namespace kb
