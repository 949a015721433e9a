#pragma once
#include <cstdint>

// The game's clips, in the order of AudioManager's game clip list (CommonDefine::SoundTypes).
// Max counts them; the stage also uses it to mean "no weather sound".
enum class CommonDefineSoundTypes : int32_t {
    Camp_Clear = 0,
    Camp_New = 1,
    Cook_Boil = 2,
    Cook_Finish = 3,
    Cook_LevelUP = 4,
    Cat_Order_01 = 5,
    Cat_Order_02 = 6,
    Cat_Order_03 = 7,
    Cat_Order_04 = 8,
    Cat_Order_05 = 9,
    Cat_Order_06 = 10,
    Morning = 11,
    Night = 12,
    Campfire = 13,
    Rain = 14,
    Purchase = 15,
    Popup = 16,
    FireWork = 17,
    BoxOpen = 18,
    Build = 19,
    Eat_01 = 20,
    Eat_02 = 21,
    Max = 22,
};
