#pragma once

// Un ipuz d'un autre programme : deux zones sur la ligne 1, un tiret dans la première définition, du HTML
// dans les deux.
#include <QJsonArray>
#include <QJsonObject>

inline QJsonObject DeuxZonesDAutrui()
{
    const auto cases = [](int de, int a) {
        QJsonArray liste;
        for (int x = de; x <= a; ++x)
            liste.append(QJsonArray{x, 1});
        return liste;
    };
    return {{"version", "http://ipuz.org/v2"},
            {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
            {"dimensions", QJsonObject{{"width", 6}, {"height", 2}}},
            {"puzzle", QJsonArray{QJsonArray{1, 0, "#", 2, 0, 0}, QJsonArray{"#", "#", "#", "#", "#", "#"}}},
            {"solution",
             QJsonArray{QJsonArray{"O", "S", "#", "R", "U", "E"}, QJsonArray{"#", "#", "#", "#", "#", "#"}}},
            {"clues",
             QJsonObject{
                 {"Across",
                  QJsonArray{
                      QJsonObject{{"number", 1}, {"clue", "Pomme – de <i>terre</i>"}, {"cells", cases(1, 2)}},
                      QJsonObject{{"number", 2}, {"clue", "Voie &amp; passage"}, {"cells", cases(4, 6)}}}}}}};
}
