#pragma once
// Ordering foods by how well they answer what a person typed. People type the
// Catalan name they see, often without its accents, so the shown name decides
// first: the whole name, then a name that starts with the text, then a word of
// it that does, then the text anywhere in it; a food found only by its Spanish
// name, its category or its code comes after all of those. Foods that answer
// equally well follow the Catalan alphabet.
//
// The windows where a person looks for a food rank their results with this;
// the repository's own order (the order the menu generator draws from) is not
// touched by it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// The form in which typed text and food names are compared: accents and other
// combining marks removed, case folded, as UTF-8 ("Pèsols" and "PESOLS" both
// give "pesols").
QByteArray search_fold(QStringView text);

// SQL LIKE without an escape character on already folded text: "%" matches
// any run of characters, "_" exactly one UTF-8 character, anything else itself.
bool like_matches(const QByteArray& pattern, const QByteArray& subject);

// How well one food answers a typed text, best first.
enum class FoodMatch : unsigned char { Whole, Start, WordStart, Inside, Elsewhere, None };

// The foods of a list prepared once for ranking: their folded texts side by
// side (so that a keystroke reads them in one stream) and their place in the
// Catalan alphabet. Built in the list's own order; positions are indexes into it.
class FoodSearchIndex {
public:
    // `name` is the name shown; `others` are the texts a food is also found
    // by (Spanish name, category, code), all ranked after the name.
    void add(const QString& name, const QStringList& others);
    // Sorts the names in Catalan order; call once after the last add().
    void finish();
    qsizetype size() const { return qsizetype(starts_.size()); }

    // The positions that answer `typed`, best first, at most `limit` of them
    // (negative: all). `keep` (when given) leaves out positions a caller's
    // filters reject; `among` (when given) limits the walk to those positions.
    // An empty text answers every food, in Catalan order.
    std::vector<qsizetype> rank(const QString& typed, qsizetype limit,
                                const std::function<bool(qsizetype)>& keep = {},
                                const std::vector<qsizetype>* among = nullptr) const;

private:
    // Per food: folded name, 0x01, folded other texts joined by 0x01, 0x02.
    QByteArray text_;
    std::vector<qsizetype> starts_;
    std::vector<qsizetype> name_ends_;
    std::vector<int> alphabetical_;  // place of each food in the Catalan order
    QStringList names_;              // kept only until finish()
};

// The ranking on a small list of names (the shown name and the texts a food is
// also found by): the indexes that answer `typed`, best first.
QList<qsizetype> rank_foods(const QList<std::pair<QString, QStringList>>& foods, const QString& typed);
