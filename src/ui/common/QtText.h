// The one bridge between the program's cp1252 texts and Qt's QString. Every text that goes
// into or comes out of a widget crosses here; nothing else in the windows converts text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zelmora::ui {

// Every byte becomes exactly one UTF-16 unit, so QString indexes equal cp1252 positions.
QString QtFromCp1252(std::string_view cp1252);

// Characters that cp1252 cannot hold become "?".
std::string Cp1252FromQt(const QString& text);

}  // namespace zelmora::ui
