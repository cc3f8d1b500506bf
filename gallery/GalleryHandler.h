#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/StateReporter.h"
#include "persistence/SaveHandler.h"
#include "records/GalleryPictureSOBuilder.h"

namespace kb {

class Administrator;

// The memory pictures of every administrator: at each day's end the administrator on duty's
// set gives the day's memory, with a chance of unlocking a picture.
class GalleryHandler : public Component, public StateReporter {
public:
    struct PictureUnlocked {
        std::shared_ptr<GalleryPictureSOBuilder> galleryPictureSOBuilder;
    };
    struct SelectPicture {
        std::string picture;
    };

    std::vector<std::shared_ptr<GalleryPictureSOBuilder>> pictures;  // working copies, one set each
    std::vector<std::string> pictureSets;  // scene-set: the set records, by name
    float chanceToUnlockPicture = 20;      // scene-set, percent
    Random random;
    Event<PictureUnlocked> onPictureUnlocked;
    Event<SelectPicture> onPictureSelected;

    void Start() override;

    void SetPicture(const Administrator* administrator);
    GalleryPictureStruct UnlockPicture(const AdministratorSOBuilder* administrator);
    GalleryPictureStruct GetUnlockedPicture(const GalleryPictureSOBuilder& galleryPicture);
    GalleryPictureStruct GetRandomPicture(const std::vector<GalleryPictureStruct>& choices);
    void UpdatePicture(const GalleryPictureStruct& pictureStruct);
    GalleryPictureStruct GetPicture(const std::string& spriteName) const;

    void ReportState(Json& state) const override;

private:
    std::shared_ptr<GalleryPictureSOBuilder> SetOf(const std::string& administratorName) const;
    // The save's unlocked pictures, by their image's name: sets in gallery order, pictures in set
    // order.
    void WriteSave(Save& save) const;
    void ReadSave(const Save& save);

    Subscription stateChanged_;
    SaveHandler::Entries saved_;
};

}  // namespace kb
