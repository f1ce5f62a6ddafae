/*
 * Draws a row of chips in one painted item and keeps beside it focus items and avatar models that
 * are reused by position. A new row goes through setRow() into m_chips, place() hands the chips to
 * the items and models, and update() asks for a later paint(). Photos come back through each
 * model's signal into m_photos and ask for another drawing. Until the component is complete the
 * setters only store what they are given; componentComplete() then does the first placing.
 */
#include "Views/Main/IGChipLine.h"

#include "Views/Base/ViewEngine.h"
#include "Views/Design/DS.h"
#include "Views/Design/DSIcon.h"
#include "Views/Design/DSTheme.h"
#include "Views/Kit/IGAvatarModel.h"
#include "Views/Kit/IGRoundImage.h"
#include "Views/Main/IGChipItem.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlInfo>

namespace {

// As a chip lays itself out: the padding of 3, the avatar of 18 and 5 before the handle, then 5 and the marks, 4
// apart, the verified seal 9 points and the lock 8.
constexpr qreal avatarSide = 18;
// Measured from the chip's left edge, not the line's.
constexpr qreal handleX = IGTimelineChip::avatarEnd + 5;
constexpr qreal sealSide = 9;
constexpr qreal lockSide = 8;
constexpr qreal markGap = 4;
// The space kept between the last mark and the chip's right edge.
constexpr qreal trailing = 9;
// The arrow after a former handle, as large as small print, 4 before the chip.
constexpr qreal arrowSide = 10;

QFont fontOf(qreal size, int weight)
{
    QFont font(DS::family());
    // Pixel sizes are whole numbers, so a fractional size is rounded first.
    font.setPixelSize(int(std::lround(size)));
    font.setWeight(QFont::Weight(weight));
    // Handles are letters, digits, dots and underscores, which need no shaping; the chips' widths are the sums of
    // their characters' advances.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setKerning(false);
    return font;
}

/// Where a chip's marks begin, in the line's coordinates, and how wide they are together.
std::pair<qreal, qreal> marksOf(const IGTimelineChip& chip)
{
    // The gap counts only when both marks stand: 9 + 8 + 4 = 21. A chip at x 100, 120 wide, then
    // has its marks from 100 + 120 - 9 - 21 = 190.
    const qreal width = (chip.verified ? sealSide : 0) + (chip.isPrivate ? lockSide : 0)
                        + (chip.verified && chip.isPrivate ? markGap : 0);
    return {chip.x + chip.width - trailing - width, width};
}

} // namespace

// The initial's size follows the avatar's side: 18 * 0.42 = 7.56, rounded to 8 pixels.
IGChipLine::IGChipLine(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_handleFont(fontOf(DS::sizeOf(DS::Caption), QFont::Medium))
    , m_formerFont(fontOf(DS::sizeOf(DS::Caption), DS::weightOf(DS::Caption)))
    , m_initialFont(fontOf(std::round(avatarSide * 0.42), QFont::DemiBold))
{
    setAntialiasing(true);
    m_formerFont.setStrikeOut(true);
}

// The models are also children of the line, but QObject's destructor would delete them only after
// members such as m_photos are gone.
IGChipLine::~IGChipLine()
{
    // Before the photos that they tell of.
    qDeleteAll(m_avatars);
}

void IGChipLine::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_theme = qobject_cast<DSTheme*>(qmlAttachedPropertiesObject<DSTheme>(this, true));
    if (m_theme)
        connect(m_theme, &DSTheme::darkChanged, this, [this] { update(); });
    // The row and the chip component may be set in either order while the line is being created,
    // so the first placing waits until both have had their chance.
    place();
}

void IGChipLine::setRow(const IGTimelineRow& row)
{
    if (row == m_row)
        return;
    m_row = row;
    // The chips are unpacked from their variants once here, so that placing, hit testing and
    // drawing read plain structs.
    m_chips.clear();
    m_chips.reserve(row.chips.size());
    for (const QVariant& chip : row.chips)
        m_chips.append(chip.value<IGTimelineChip>());
    if (isComponentComplete())
        place();
    update();
    emit rowChanged();
}

void IGChipLine::setRenames(bool renames)
{
    if (std::exchange(m_renames, renames) == renames)
        return;
    // Only paint() reads this flag, so a redraw is enough and no item has to be placed again.
    update();
    emit renamesChanged();
}

void IGChipLine::setLit(int lit)
{
    if (std::exchange(m_lit, lit) == lit)
        return;
    update();
    emit litChanged();
}

void IGChipLine::setChip(QQmlComponent* chip)
{
    if (m_chip == chip)
        return;
    // Items already made stay in use; the component serves for those still missing.
    m_chip = chip;
    if (isComponentComplete())
        place();
    emit chipChanged();
}

QQuickItem* IGChipLine::chipItem(int index) const
{
    // Both bounds are needed: m_items is longer than m_chips after a shorter row, and shorter when
    // items could not be made.
    return index >= 0 && index < m_chips.size() && index < m_items.size() ? m_items[index] : nullptr;
}

QString IGChipLine::markAt(qreal x) const
{
    const int index = m_row.chipAt(x);
    if (index < 0 || index >= m_chips.size())
        return {};
    const IGTimelineChip& chip = m_chips[index];
    const auto [start, width] = marksOf(chip);
    // Half a gap, 2 points, counts as part of the marks on either side, so marks from 190 to 211
    // answer from 188 to 213.
    if (width <= 0 || x < start - markGap / 2 || x > start + width + markGap / 2)
        return {};
    // A lone mark owns the whole stretch. With both, the border lies in the middle of the gap:
    // from a start of 190 the seal answers below 190 + 9 + 2 = 201 and the lock from there on.
    if (chip.verified && (!chip.isPrivate || x < start + sealSide + markGap / 2))
        return u"verified"_s;
    return u"private"_s;
}

void IGChipLine::chipFocusChanged(const IGChipItem& item, bool hasFocus)
{
    // Either order of events ends right when focus moves from chip 2 to chip 3. If 3 gains first,
    // the loss of 2 no longer matches m_focused and is ignored; if 2 loses first, the value passes
    // through -1.
    int focused = m_focused;
    if (hasFocus)
        focused = item.index();
    else if (m_focused == item.index())
        focused = -1;
    if (std::exchange(m_focused, focused) != focused)
        emit focusedChanged();
}

void IGChipLine::place()
{
    for (qsizetype index = 0; index < m_chips.size(); ++index) {
        const IGTimelineChip& chip = m_chips[index];
        // The list grows by one exactly at its end, and a null model is stored too, so that a
        // position in m_avatars is the same position in m_chips.
        if (index == m_avatars.size())
            m_avatars.append(makeAvatar(index));
        if (m_avatars[index])
            m_avatars[index]->setUsername(chip.username);
        if (index == m_items.size()) {
            IGChipItem* item = makeItem();
            // Placing ends at the first item that cannot be made. The chips from there on are
            // still drawn, as paint() goes by m_chips and checks the lengths of the other lists.
            if (!item)
                break;
            // Set once, since an item keeps its position for as long as the line lives.
            item->setIndex(int(index));
            m_items.append(item);
            // The property is looked up once and kept; the item's context is what resolves the
            // attached type in its name.
            m_names.append(QQmlProperty(item, u"Accessible.name"_s, qmlContext(item)));
        }
        IGChipItem& item = *m_items[index];
        item.setUsername(chip.username);
        // A new item's handle is empty, so its first handle counts as a change and its accessible
        // name is written as well.
        if (item.handle() != chip.handle) {
            item.setHandle(chip.handle);
            m_names[index].write(chip.handle);
        }
        item.setChipX(chip.x);
        item.setChipWidth(chip.width);
        item.setHasMarks(chip.hasMarks());
        // The item may have been hidden by an earlier, shorter row.
        item.setVisible(true);
    }
    // Those beyond the chips wait for a longer line, out of the way of Tab and of any search for an account.
    for (qsizetype index = m_chips.size(); index < m_items.size(); ++index) {
        m_items[index]->setVisible(false);
        m_items[index]->setUsername({});
    }
    for (qsizetype index = m_chips.size(); index < m_avatars.size(); ++index) {
        if (m_avatars[index])
            m_avatars[index]->setUsername({});
    }
}

IGChipItem* IGChipLine::makeItem()
{
    if (!m_chip)
        return nullptr;
    // Creation is in two steps so that the item has its parents before its bindings are first
    // evaluated and its completion handlers run.
    QObject* object = m_chip->beginCreate(m_chip->creationContext());
    auto* item = qobject_cast<IGChipItem*>(object);
    if (!item) {
        // A creation once begun has to be completed, even for an object about to be deleted; a
        // null object means that nothing was begun.
        if (object)
            m_chip->completeCreate();
        delete object;
        qmlWarning(this) << "a chip's item is not an IGChipItem";
        // Forgetting the component keeps later rows from trying it again and repeating the
        // warning.
        m_chip = nullptr;
        return nullptr;
    }
    // The object parent owns the item and deletes it with the line; the visual parent below puts
    // it in the line's coordinates and is what the item casts to when it reports focus.
    item->setParent(this);
    item->setParentItem(this);
    m_chip->completeCreate();
    return item;
}

IGAvatarModel* IGChipLine::makeAvatar(qsizetype index)
{
    const QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    auto* avatar = new IGAvatarModel;
    avatar->setParent(this);
    avatar->attach(ViewEngine::servicesOf(engine));
    // Makes room before the connection, whose handler indexes m_photos without a check. The index
    // it captures stays right because models never change position.
    m_photos.resize(std::max(m_photos.size(), index + 1));
    connect(avatar, &IGAvatarModel::photoChanged, this, [this, avatar, index] {
        QImage photo = avatar->photo();
        // No photo following no photo leaves the drawing as it is.
        if (photo.isNull() && m_photos[index].isNull())
            return;
        m_photos[index] = std::move(photo);
        update();
    });
    return avatar;
}

void IGChipLine::drawAvatar(QPainter& painter, const QRectF& face, qsizetype index) const
{
    const QString& username = m_chips[index].username;
    // The photos may be fewer than the chips, and a null one falls through to the initial.
    if (index < m_photos.size() && !m_photos[index].isNull()) {
        IGRoundImage::draw(painter, face, m_photos[index], DS::alpha(m_theme ? m_theme->label() : Qt::black, 0.08));
        return;
    }
    // The initial on the account's own gradient, from the top-leading edge to the bottom-trailing one.
    const bool dark = m_theme && m_theme->isDark();
    const auto [first, second] = IGAvatarModel::gradientOf(username);
    QLinearGradient fill(face.topLeft(), face.bottomRight());
    fill.setColorAt(0, DSColor::resolve(first, dark));
    fill.setColorAt(1, DSColor::resolve(second, dark));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(face);
    painter.setFont(m_initialFont);
    painter.setPen(Qt::white);
    painter.drawText(face, Qt::AlignCenter, IGAvatarModel::initialOf(username));
}

void IGChipLine::paint(QPainter* painter)
{
    // Cleared before the early return, so that a line that draws nothing also reports nothing
    // drawn.
    m_drawn.clear();
    if (!m_theme || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Icons are made for the screen's pixels; without a window one pixel per point will do.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const qreal side = IGTimelineChip::height;
    for (qsizetype index = 0; index < m_chips.size(); ++index) {
        const IGTimelineChip& chip = m_chips[index];
        if (m_renames) {
            painter->setFont(m_formerFont);
            painter->setPen(m_theme->secondaryLabel());
            painter->drawText(QRectF(chip.formerX, 0, chip.x - chip.formerX, side),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, chip.former);
            // The arrow ends one gap before the capsule: for a chip at x 100 it starts at 100 - 4
            // - 10 = 86.
            const QImage arrow = DSIcon::drawing(u"arrow.right"_s, arrowSide, m_theme->tertiaryLabel(), ratio);
            if (!arrow.isNull())
                painter->drawImage(QPointF(chip.x - markGap - arrowSide, (side - arrowSide) / 2), arrow);
        }
        painter->setPen(Qt::NoPen);
        // No index equals -1, so that value lights no chip.
        painter->setBrush(index == m_lit ? m_theme->stroke() : m_theme->well());
        painter->drawRoundedRect(QRectF(chip.x, 0, chip.width, side), side / 2, side / 2);
        drawAvatar(*painter, QRectF(chip.x + 3, 3, avatarSide, avatarSide), index);
        painter->setFont(m_handleFont);
        painter->setPen(m_theme->label());
        painter->drawText(QRectF(chip.x + handleX, 0, chip.width - handleX, side),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, chip.handle);
        if (chip.hasMarks()) {
            qreal x = marksOf(chip).first;
            if (chip.verified) {
                const QColor blue = DSColor::resolve(DSColor::SystemBlue, m_theme->isDark());
                painter->drawImage(QPointF(x, (side - sealSide) / 2),
                                   DSIcon::drawing(u"checkmark.seal.fill"_s, sealSide, blue, ratio));
                // Moves on only past a seal, so a lone lock stands at the start of the marks. With
                // both from 190, the lock starts at 203 and ends at 211, the trailing 9 before a
                // right edge of 220.
                x += sealSide + markGap;
            }
            if (chip.isPrivate)
                painter->drawImage(QPointF(x, (side - lockSide) / 2),
                                   DSIcon::drawing(u"lock.fill"_s, lockSide, m_theme->secondaryLabel(), ratio));
        }
        // The name is taken from the model rather than the chip, so the record shows which account
        // the avatar really belonged to.
        const IGAvatarModel* avatar = index < m_avatars.size() ? m_avatars[index] : nullptr;
        m_drawn.append({.x = chip.x, .handle = chip.handle, .avatar = avatar ? avatar->username() : QString()});
    }
}
