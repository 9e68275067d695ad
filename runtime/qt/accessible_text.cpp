// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/accessible_text.h"

#include <algorithm>
#include <utility>

// Gives a screen reader child nodes for text that has no widget of its own. AccessibleText answers
// both as a named item and through Qt's text interface, calling the same words function for each,
// so the two agree. AccessibleTexts creates the nodes, hands them to Qt's registry and keeps their
// ids, which it turns back into pointers at each use. The parent pointer is borrowed and used
// unchecked, so the parent must outlive its texts.
AccessibleText::AccessibleText(
    QAccessibleInterface* parent, std::function<QString()> words, std::function<QRect()> place)
    : parent_(parent), words_(std::move(words)), place_(std::move(place))
{ }

bool AccessibleText::isValid() const { return parent_->isValid(); }

QWindow* AccessibleText::window() const { return parent_->window(); }

QString AccessibleText::text(QAccessible::Text t) const { return t == QAccessible::Name ? words_() : QString(); }

// Shown where its window is shown.
QAccessible::State AccessibleText::state() const
{
    // Just the two visibility flags are taken over; the parent's other states, such as focus,
    // would be wrong for static text.
    const QAccessible::State shown = parent_->state();
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = shown.invisible;
    state.offscreen = shown.offscreen;
    return state;
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: with two base classes, the text interface may lie at another address than
    // the object, and a void pointer loses the type that would correct it.
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

void AccessibleText::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

// An end before the start, -1 among them, means the end of the text.
QString AccessibleText::text(int startOffset, int endOffset) const
{
    // Fetched once, so that the length and the slice come from the same words. For "Score 120",
    // offsets 6 and -1 give start 6 and end 9, hence "120"; offsets 20 and 25 both become 9, hence
    // an empty text.
    const QString words = words_();
    const auto size = static_cast<int>(words.size());
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < start ? size : std::min(endOffset, size);
    return words.mid(start, end - start);
}

int AccessibleText::offsetAtPoint(const QPoint& point) const { return place_().contains(point) ? 0 : -1; }

QString AccessibleText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

AccessibleTexts::~AccessibleTexts()
{
    // Deleting by id also deletes the node, which the registry owns.
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

void AccessibleTexts::add(QAccessibleInterface* parent, std::function<QString()> words, std::function<QRect()> place)
{
    ids_.push_back(
        QAccessible::registerAccessibleInterface(new AccessibleText(parent, std::move(words), std::move(place))));
}

QAccessibleInterface* AccessibleTexts::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
}

int AccessibleTexts::indexOf(const QAccessibleInterface* text) const
{
    // Compares addresses, so an equal text from elsewhere is not found.
    for (int i = 0; i < count(); ++i)
        if (at(i) == text)
            return i;
    return -1;
}

void AccessibleTexts::changed(int index) const
{
    // Skipping the event loses nothing, as the words are fetched afresh when next asked for.
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* text = at(index)) {
        QAccessibleEvent event(text, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
