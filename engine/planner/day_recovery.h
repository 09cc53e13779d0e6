#pragma once
// The recovery copy of the day on screen: what the person typed since the last
// save, written to a small file beside the personal database shortly after
// each change, so that a crash or a power cut loses nothing. The next start
// offers to bring it back when it differs from what is stored.
#include "engine/store/records.h"

#include <QDate>
#include <QString>

#include <optional>

// The file's name inside the personal data folder.
extern const char* const DAY_RECOVERY_FILE;

struct DayDraft {
    QDate day;
    DayRecord record;  // feedback unused: the rating is stored on its own
    // record_fingerprint() of the stored day the screen started from (loaded
    // or last saved); empty in copies written before it was kept.
    QString based_on;
};

// A short fixed text for what the store holds for a day (absent: "-"), so
// that a copy can tell whether the stored day changed after it was taken.
QString record_fingerprint(const std::optional<DayRecord>& stored);

// The copy was taken from an older state of the day than the one stored now:
// offering it would put an older day over a newer saved one.
bool draft_is_older_than(const DayDraft& draft, const std::optional<DayRecord>& stored);

// The copy is a plain file anyone can change, so it is read as hostile: it is
// refused when larger than this, with more foods than this, or with any
// number out of the range the windows allow (see amount_bounds.h).
constexpr int MAX_DRAFT_BYTES = 512 * 1024;
constexpr int MAX_DRAFT_ITEMS = 300;

// The draft as the file holds it (UTF-8 JSON).
QByteArray draft_to_json(const DayDraft& draft);
// Absent for anything that is not a complete, sane draft; `reason` then says
// why, in Catalan.
std::optional<DayDraft> draft_from_json(const QByteArray& bytes, QString* reason = nullptr);

// Whether the draft holds something the store does not: the store's record
// of the day (absent when the day was never saved) compared field by field as
// a save would write them (notes trimmed). A never-saved day only counts when
// it holds foods, notes or pica-pica.
bool draft_differs(const DayDraft& draft, const std::optional<DayRecord>& stored);

// Atomic write (a temporary file renamed over the old one); false on failure.
bool write_draft(const QString& path, const DayDraft& draft);
std::optional<DayDraft> read_draft(const QString& path, QString* reason = nullptr);
