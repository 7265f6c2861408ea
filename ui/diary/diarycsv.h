#pragma once

#include "catalogue/catalogue.h"
#include "diary/diary.h"

#include <QByteArray>

#include <vector>

namespace kelvado {

// The diary as a spreadsheet reads it: UTF-8 with a byte-order mark, ';' between fields, lines
// ended by CR LF, fields quoted as RFC 4180 says; one row per set under the header
// "Дата;Тренировка;Упражнение;Группа;Подход;Вес, кг;Повторы", with the workout's ISO date, its
// day number and the weight with a decimal comma.
QByteArray diaryCsv(const std::vector<DiaryRow>& rows, const Catalogue& catalogue);

} // namespace kelvado
