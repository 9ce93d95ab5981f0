#include "rows/narrowing.h"

#include "model/sample_state.h"
#include "platform/picture_box.h"
#include "rows/find_field.h"
#include "rows/language_names.h"
#include "rows/row_table.h"
#include "rows/scroller.h"
#include "rows/shortlist.h"
#include "rows/show_only_bar.h"
#include "typeset/face_class.h"
#include "typeset/family_facts.h"
#include "typeset/sample_characters.h"
#include "typeset/sample_painter.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QSet>

namespace rows {

namespace {

// While the features are read in the background, each turn takes at most this long.
constexpr int kReadingMilliseconds = 8;

} // namespace

Narrowing::Narrowing(RowTable &table, const Shortlist &shortlist, const model::SampleState &sample,
                     typeset::SamplePainter &engine, ShowOnlyBar *showOnlyBar, FindField *findField,
                     QLabel *noMatch, Scroller &scroller, platform::PictureBox *picHolder)
    : table_(table), shortlist_(shortlist), sample_(sample), engine_(engine),
      showOnlyBar_(showOnlyBar), findField_(findField), noMatch_(noMatch), scroller_(scroller),
      picHolder_(picHolder)
{
    featuresTimer_.setInterval(0);
    connect(&featuresTimer_, &QTimer::timeout, this, [this] { readPendingFeatures(); });
    classesTimer_.setInterval(0);
    connect(&classesTimer_, &QTimer::timeout, this, [this] { readPendingClasses(); });
}

Narrowing::~Narrowing() = default;

void Narrowing::showOnly()
{
    // The filter does not exist until this has run, and the next line uses it.
    capture();
    showOnlyBar_->setScriptCounts(filter_->scriptCounts());
    showOnlyBar_->setOpen(true);
}

void Narrowing::showFontsWith(const QString &characters)
{
    showOnlyBar_->setCharacters(characters);
    // Counting every script's rows again would cost more than the narrowing.
    if (!showOnlyBar_->isOpen())
        showOnly();
    narrow();
}

// The facts of each family are read as the conditions ask for them.
void Narrowing::capture()
{
    if (filter_)
        return;
    const std::vector<RowTable::Row> &built = table_.rows();
    std::vector<RowFilter::Row> rows;
    rows.reserve(built.size());
    const typeset::FontFamilies &families = *engine_.sharedFamilies();
    for (const RowTable::Row &row : built) {
        const QString name = row.tag ? row.tag->caption() : QString();
        const QString shown = families.shownName(name);
        rows.push_back({name, -1, shown == name ? QString() : shown});
    }
    const platform::Label &sampleTemplate = table_.sampleTemplate();
    const double pixelSize = sampleTemplate.font().pointSizeF() * picHolder_->logicalDpiY() / 72.0 *
                             picHolder_->devicePixelRatioF();
    facts_ = std::make_unique<typeset::FamilyFacts>(engine_.sharedFamilies(), pixelSize);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const platform::Label *sample = built[i].sample)
            rows[i].family = facts_->find(sample->fontName());
    }
    filter_ = std::make_unique<RowFilter>(*facts_, std::move(rows));
    filter_->setReadsFaces(false);
}

Conditions Narrowing::conditions() const
{
    Conditions c = showOnlyBar_->conditions();
    // When the field does not narrow, its text is no condition.
    if (findField_->narrows())
        c.nameContains = findField_->text();
    return c;
}

void Narrowing::rowsAdded()
{
    featuresPending_.clear();
    classesPending_.clear();
    shortlisted_.clear();
    collectionMembers_.clear();
    filter_.reset();
    facts_.reset();
}

void Narrowing::sampleChanged()
{
    if (applied_.drawsSample)
        narrow();
}

void Narrowing::styleChanged()
{
    if (applied_.drawsSample || applied_.colour || applied_.hasFeatures || applied_.hasCharacters ||
        !applied_.language.isEmpty())
        narrow();
}

void Narrowing::typeSettingsChanged()
{
    if (applied_.hasFeatures)
        narrow();
}

void Narrowing::shortlistChanged()
{
    shortlisted_.clear();
    // The shortlist is a collection too.
    collectionMembers_.clear();
    if (applied_.shortlisted)
        narrow();
}

std::optional<QString> Narrowing::scriptSample(const QString &text)
{
    const Conditions chosen = showOnlyBar_->conditions();
    const int script = chosen.script;
    if (script == script_ && chosen.language == language_)
        return std::nullopt;
    script_ = script;
    language_ = chosen.language;
    if (text != startupSample_ && (scriptSample_.isEmpty() || text != scriptSample_))
        return std::nullopt;
    scriptSample_ = script < 0
                        ? QString()
                        : QFontDatabase::writingSystemSample(QFontDatabase::WritingSystem(script));
    // A language's sample before its script's: it shows the letters it adds.
    if (const QString sample = languageSample(language_); !language_.isEmpty() && !sample.isEmpty())
        scriptSample_ = sample;
    return scriptSample_.isEmpty() ? startupSample_ : scriptSample_;
}

void Narrowing::narrow()
{
    capture();
    const Conditions wanted = conditions();
    if (wanted.drawsSample)
        filter_->setSample(sample_.text());
    filter_->setStyle(sample_.bold(), sample_.italic());
    // Rows retired would leave gaps where they were built: the rest close up.
    const bool asBuilt = !wanted.any() && !table_.anyRetired();
    std::vector<bool> shown =
        !wanted.any() ? std::vector<bool>(table_.rows().size(), true) : filter_->evaluate(wanted);
    classesPending_ = wanted.any() ? filter_->classesPending() : std::vector<int>();
    if (classesPending_.empty())
        classesTimer_.stop();
    else if (!classesTimer_.isActive())
        classesTimer_.start();
    if (table_.anyRetired()) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = shown[i] && !table_.rows()[i].retired;
    }
    narrowToShortlist(wanted.shortlisted, shown);
    narrowToCollection(wanted.collection, shown);
    featuresPending_.clear();
    if (wanted.hasFeatures) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!shown[i])
                continue;
            const std::optional<bool> has = hasFeaturesSet(i);
            // Not known yet: it is read soon, and shows then if it has them.
            if (!has)
                featuresPending_.push_back(i);
            shown[i] = has.value_or(false);
        }
    }
    if (featuresPending_.empty())
        featuresTimer_.stop();
    else if (!featuresTimer_.isActive())
        featuresTimer_.start();
    forgetLanguageNotes(wanted);
    applied_ = wanted;
    emit chosen(shown, asBuilt);
}

void Narrowing::updateBar(int shown)
{
    const bool narrowed = applied_.any();
    showOnlyBar_->setCountedCharacters(countedCharacters());
    showOnlyBar_->setCount(shown, table_.liveCount(),
                           int(featuresPending_.size() + classesPending_.size()));
    showOnlyBar_->setVisible(showOnlyBar_->isOpen() || narrowed);
    noMatch_->setVisible(narrowed && shown == 0);
    scroller_.layOutStrips();
}

// The count names the characters while they are all that narrows the rows:
// "38 of 1,582 fonts have ő".
QString Narrowing::countedCharacters() const
{
    Conditions others = applied_;
    others.hasCharacters = false;
    others.characters.clear();
    if (!applied_.hasCharacters || others.any())
        return {};
    constexpr std::size_t kNamed = 10;
    const std::vector<char32_t> characters = typeset::charactersToDraw(applied_.characters);
    QString named;
    for (std::size_t i = 0; i < characters.size() && i < kNamed; ++i) {
        if (!named.isEmpty())
            named += u' ';
        // A mark stands on a dotted circle, as character tables show it.
        const QChar::Category category = QChar::category(characters[i]);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            named += QChar(0x25CC);
        named += QString::fromUcs4(&characters[i], 1);
    }
    if (characters.size() > kNamed)
        named += QChar(0x2026);
    return named;
}

// Families no longer installed stay on the shortlist, and the count says how
// many of it there are rows for.
void Narrowing::narrowToShortlist(bool on, std::vector<bool> &shown)
{
    if (!on) {
        showOnlyBar_->setShortlistCount(0, 0);
        return;
    }
    const std::vector<RowTable::Row> &rows = table_.rows();
    if (shortlisted_.size() != rows.size()) {
        shortlisted_.assign(rows.size(), false);
        QSet<QString> installed;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const platform::Label *tag = rows[i].tag;
            if (tag && shortlist_.contains(tag->caption())) {
                installed.insert(tag->caption());
                shortlisted_[i] = true;
            }
        }
        shortlistInstalled_ = int(installed.size());
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        shown[i] = shown[i] && shortlisted_[i];
    showOnlyBar_->setShortlistCount(shortlistInstalled_, int(shortlist_.families().size()));
}

// Has three answers: yes, no, and empty while the face has not been read. With no feature turned
// on every row passes.
std::optional<bool> Narrowing::hasFeaturesSet(std::size_t row) const
{
    const typeset::TypeSettings settings = sample_.settingsToDraw();
    if (!settings.turnsFeaturesOn())
        return true;
    const platform::Label *sample = table_.rows()[row].sample;
    if (!sample)
        return false;
    const std::optional<typeset::FaceAbilities> abilities =
        engine_.abilities(sample->fontName(), {sample_.bold(), sample_.italic(), false});
    if (!abilities)
        return std::nullopt;
    return typeset::hasFeaturesSet(settings, *abilities, scriptsOf(sample->caption()));
}

const std::vector<typeset::Tag> &Narrowing::scriptsOf(const QString &text) const
{
    // One text is remembered, so rows with the same caption share a single lookup. The reference
    // returned holds its contents until a call with a different text.
    if (scripts_.empty() || text != scriptsText_) {
        scripts_ = typeset::SamplePainter::scriptsDrawn(text);
        scriptsText_ = text;
    }
    return scripts_;
}

// A few faces a turn, then the rows are narrowed again with what was found.
void Narrowing::readPendingFeatures()
{
    QElapsedTimer clock;
    clock.start();
    std::size_t done = 0;
    bool found = false;
    // The clock is looked at between faces, not during one.
    while (done < featuresPending_.size() && clock.elapsed() < kReadingMilliseconds) {
        const std::size_t row = featuresPending_[done];
        if (const platform::Label *sample = table_.rows()[row].sample)
            engine_.readAbilities(sample->fontName(), {sample_.bold(), sample_.italic(), false});
        // Once one row is found the rest of the turn reads without testing, as narrow() tests them
        // again.
        found = found || hasFeaturesSet(row).value_or(false);
        ++done;
    }
    // The rows are narrowed again only when one of them is to show, or at the
    // end: a turn that found none only shortens the count.
    featuresPending_.erase(featuresPending_.begin(),
                           featuresPending_.begin() + std::ptrdiff_t(done));
    if (found || featuresPending_.empty()) {
        narrow();
        return;
    }
    // With 40 waiting and 6 read in vain, 34 remain: the bar shows the new count and the rows stay
    // put.
    emit countChanged();
}

} // namespace rows

namespace rows {

// As with the features: a few faces a turn, the rows narrowed again when one
// of them is to show or all are read, and what was read kept for the next run.
void Narrowing::readPendingClasses()
{
    QElapsedTimer clock;
    clock.start();
    const int wanted = applied_.faceClass;
    std::size_t done = 0;
    bool found = false;
    while (done < classesPending_.size() && clock.elapsed() < kReadingMilliseconds) {
        found = found || int(facts_->readFaceClass(classesPending_[done])) == wanted;
        ++done;
    }
    classesPending_.erase(classesPending_.begin(), classesPending_.begin() + std::ptrdiff_t(done));
    if (classesPending_.empty())
        typeset::FaceClasses::ofTheRun().save();
    if (found || classesPending_.empty()) {
        narrow();
        return;
    }
    emit countChanged();
}

// The notes hold for one language, style and set of faces; rows that stay put
// show the new ones too.
void Narrowing::forgetLanguageNotes(const Conditions &wanted)
{
    if (languageNotes_.isEmpty() && (wanted.language.isEmpty() || !wanted.nearMisses))
        return;
    languageNotes_.clear();
    picHolder_->update();
}

QString Narrowing::languageNote(const QString &family)
{
    if (applied_.language.isEmpty() || !applied_.nearMisses || !facts_)
        return {};
    if (const auto known = languageNotes_.constFind(family); known != languageNotes_.cend())
        return *known;
    QString note;
    const int id = facts_->find(family);
    const QByteArray tag = applied_.language.toUtf8();
    const bool bold = sample_.bold();
    const bool italic = sample_.italic();
    if (id >= 0 && !facts_->coversLanguage(id, bold, italic, tag)) {
        QStringList missing;
        for (const char32_t c : facts_->languageMisses(id, bold, italic, tag, RowFilter::kNearMiss))
            missing << QString::fromUcs4(&c, 1);
        if (!missing.isEmpty())
            note =
                tr("%1: %2 missing")
                    .arg(nameOfLanguage(applied_.language).english, missing.join(QLatin1Char(' ')));
    }
    languageNotes_.insert(family, note);
    return note;
}

} // namespace rows

namespace rows {

void Narrowing::collectionsChanged()
{
    collectionMembers_.clear();
    if (!applied_.collection.isEmpty())
        narrow();
}

// The collection's rows are found once for each choice, and again only after
// a collection or the rows change.
void Narrowing::narrowToCollection(const QString &collection, std::vector<bool> &shown)
{
    if (collection.isEmpty() || !collectionFamilies)
        return;
    const std::vector<RowTable::Row> &rows = table_.rows();
    if (collection != collectionName_ || collectionMembers_.size() != rows.size()) {
        const QStringList families = collectionFamilies(collection);
        const QSet<QString> members(families.begin(), families.end());
        collectionMembers_.assign(rows.size(), false);
        for (std::size_t i = 0; i < rows.size(); ++i)
            collectionMembers_[i] = rows[i].tag && members.contains(rows[i].tag->caption());
        collectionName_ = collection;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        shown[i] = shown[i] && collectionMembers_[i];
}

} // namespace rows
