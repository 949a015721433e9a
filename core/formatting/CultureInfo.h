#pragma once
#include <string>
#include <string_view>

// The number conventions of a language and region: what number text looks like when it is
// shown to the player. Game data (tables, saves, wire formats) never goes through a culture:
// it is always read and written invariant.
class CultureInfo {
public:
    std::string name;                  // "" for the invariant culture, else e.g. "en-US", "ko-KR"
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    std::string negativeSign = "-";
    int numberGroupSize = 3;

    // Date and time conventions. In a date-time format "/" stands for the date separator and
    // ":" for the time separator; "tt" for the AM or PM designator (empty in 24-hour cultures).
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";

    // The general date-time pattern: the short date, a space and the long time.
    std::string GeneralDateTimePattern() const { return shortDatePattern + " " + longTimePattern; }

    static const CultureInfo& Invariant();
    // A known culture by name ("en", "en-US", "ko", "ko-KR", "de-DE", "fr-FR", ...); the
    // invariant culture for an unknown name.
    static const CultureInfo& Get(std::string_view name);

    // The culture of the device, used for every text shown to the player.
    static const CultureInfo& Current();
    static void SetCurrent(std::string_view name);
};
