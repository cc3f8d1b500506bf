#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/AdministratorSOBuilder.h"

namespace kb {

class RecordReader;

struct GalleryPictureStruct {
    std::string picture;  // pictures are identified by this asset name
    bool isUnlocked = false;

    void Read(RecordReader& r);
};

// The memory pictures of one administrator.
struct GalleryPictureSOBuilder {
    static constexpr const char* kType = "GalleryPictureSOBuilder";

    std::string name;
    std::shared_ptr<AdministratorSOBuilder> administrator;
    std::vector<GalleryPictureStruct> pictures;

    void Read(RecordReader& r);
};

}  // namespace kb
