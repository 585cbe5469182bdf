/*
 * Plays the click, then enters the tapped level; with map 4's rewards claimed (GotReward 1), a tap
 * on level 5 stops after the sound.
 */
#include "explore/forms/ExploreChoiceForm.h"

#include "explore/MapData.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"

namespace Mossvale {

void ExploreChoiceForm::GoClick(ExploreItem& row) {
    const MapData& record = Record();
    const int level = row.ID();
    Sound().PlayUISound(SoundID::UI_Click);
    if (record.GotReward == 1 && level == record.Id + 1) return;
    EnterLevel(level);
}

}  // namespace Mossvale
