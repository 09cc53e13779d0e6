#include "engine/cartridge/food_ranking.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Between a food's name and each of its other texts, and after its last one.
// Control characters no one types (they are taken out of typed text), so a
// match never spans two texts.
constexpr char TEXT_SEPARATOR = '\x01';
constexpr char FOOD_END = '\x02';

// Length of the UTF-8 character that starts with `lead`.
int utf8_length(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

bool is_ascii_word_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The typed text as it is compared, once per search.
struct Typed {
    QByteArray needle;
    bool wildcards = false;
    QByteArray pattern;  // "%needle%", for wildcard searches

    explicit Typed(const QString& text)
    {
        for (const char c : search_fold(text.trimmed()))
            if (static_cast<unsigned char>(c) >= 0x20) needle += c;
        wildcards = needle.contains('%') || needle.contains('_');
        pattern = QByteArray("%") + needle + QByteArray("%");
    }
};

FoodMatch match_texts(QByteArrayView name, QByteArrayView others, const Typed& typed)
{
    const QByteArray& needle = typed.needle;
    if (needle.isEmpty()) return FoodMatch::Whole;  // every food ties: the alphabet decides
    if (typed.wildcards) {
        if (like_matches(typed.pattern, name.toByteArray())) return FoodMatch::Inside;
        for (const QByteArrayView other : others.toByteArray().split(TEXT_SEPARATOR))
            if (like_matches(typed.pattern, other.toByteArray())) return FoodMatch::Elsewhere;
        return FoodMatch::None;
    }
    qsizetype at = name.indexOf(needle);
    if (at < 0) return others.contains(needle) ? FoodMatch::Elsewhere : FoodMatch::None;
    if (at == 0) return name.size() == needle.size() ? FoodMatch::Whole : FoodMatch::Start;
    for (; at >= 0; at = name.indexOf(needle, at + 1)) {
        // A byte of a multi-byte character counts as part of a word.
        const char before = name[at - 1];
        if (static_cast<unsigned char>(before) < 0x80 && !is_ascii_word_char(before)) return FoodMatch::WordStart;
    }
    return FoodMatch::Inside;
}

}  // namespace

QByteArray search_fold(QStringView text)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return text.toLatin1().toLower();
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) bare.append(c);
    return bare.toCaseFolded().toUtf8();
}

bool like_matches(const QByteArray& pattern, const QByteArray& subject)
{
    // Greedy matching that goes back to the last "%" on a mismatch.
    qsizetype p = 0, s = 0;
    qsizetype star = -1, star_subject = 0;
    const qsizetype pn = pattern.size(), sn = subject.size();
    while (s < sn) {
        if (p < pn && pattern[p] == '%') {
            star = ++p;
            star_subject = s;
        } else if (p < pn && pattern[p] == '_') {
            ++p;
            s += utf8_length(static_cast<unsigned char>(subject[s]));
        } else if (p < pn && pattern[p] == subject[s]) {
            ++p;
            ++s;
        } else if (star >= 0) {
            p = star;
            star_subject += utf8_length(static_cast<unsigned char>(subject[star_subject]));
            s = star_subject;
        } else {
            return false;
        }
    }
    while (p < pn && pattern[p] == '%') ++p;
    return p == pn && s == sn;
}

void FoodSearchIndex::add(const QString& name, const QStringList& others)
{
    starts_.push_back(text_.size());
    text_ += search_fold(name);
    name_ends_.push_back(text_.size());
    for (const QString& other : others) {
        text_ += TEXT_SEPARATOR;
        text_ += search_fold(other);
    }
    text_ += FOOD_END;
    names_.append(name);
}

void FoodSearchIndex::finish()
{
    // Sort keys are built once per name; comparing them is a byte comparison,
    // where comparing the names themselves would redo the collation work on
    // every one of the sort's comparisons.
    const QCollator collator{QLocale(QLocale::Catalan, QLocale::Spain)};
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names_.size()));
    for (const QString& name : std::as_const(names_)) keys.push_back(collator.sortKey(name));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    alphabetical_.assign(order.size(), 0);
    for (size_t place = 0; place < order.size(); ++place) alphabetical_[size_t(order[place])] = int(place);
    names_ = QStringList();
}

std::vector<qsizetype> FoodSearchIndex::rank(const QString& typed_text, qsizetype limit,
                                             const std::function<bool(qsizetype)>& keep,
                                             const std::vector<qsizetype>* among) const
{
    const Typed typed(typed_text);
    // Match first, then the food's place in the alphabet, in one number.
    std::vector<std::pair<quint64, qsizetype>> found;
    const char* const base = text_.constData();
    auto consider = [&](qsizetype position) {
        if (keep && !keep(position)) return;
        const qsizetype start = starts_[size_t(position)];
        const qsizetype name_end = name_ends_[size_t(position)];
        const qsizetype end = size_t(position) + 1 < starts_.size() ? starts_[size_t(position) + 1] - 1
                                                                    : text_.size() - 1;
        const QByteArrayView name(base + start, name_end - start);
        const QByteArrayView others = name_end < end ? QByteArrayView(base + name_end + 1, end - name_end - 1)
                                                     : QByteArrayView();
        const FoodMatch how = match_texts(name, others, typed);
        if (how == FoodMatch::None) return;
        found.push_back({(quint64(how) << 32) | quint64(alphabetical_[size_t(position)]), position});
    };
    if (among) {
        for (const qsizetype position : *among) consider(position);
    } else if (typed.needle.isEmpty() || typed.wildcards) {
        for (qsizetype position = 0; position < size(); ++position) consider(position);
    } else {
        // One pass over all the texts: each hit names its food, which is then
        // ranked once, and the pass goes on from the next food.
        const QByteArray& needle = typed.needle;
        qsizetype from = 0;
        while (from < text_.size()) {
            const void* hit = memmem(base + from, size_t(text_.size() - from), needle.constData(), size_t(needle.size()));
            if (!hit) break;
            const qsizetype offset = static_cast<const char*>(hit) - base;
            const auto next = std::upper_bound(starts_.cbegin(), starts_.cend(), offset);
            consider(qsizetype(next - starts_.cbegin()) - 1);
            from = next == starts_.cend() ? text_.size() : *next;
        }
    }
    const size_t wanted = limit < 0 ? found.size() : std::min(found.size(), size_t(limit));
    std::partial_sort(found.begin(), found.begin() + qsizetype(wanted), found.end());
    std::vector<qsizetype> positions;
    positions.reserve(wanted);
    for (size_t i = 0; i < wanted; ++i) positions.push_back(found[i].second);
    return positions;
}

QList<qsizetype> rank_foods(const QList<std::pair<QString, QStringList>>& foods, const QString& typed)
{
    FoodSearchIndex index;
    for (const auto& [name, others] : foods) index.add(name, others);
    index.finish();
    const std::vector<qsizetype> positions = index.rank(typed, -1);
    return QList<qsizetype>(positions.cbegin(), positions.cend());
}
