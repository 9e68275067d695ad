// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>

// A text a window shows without a label of its own (painted, or made of
// several labels), as a screen reader finds it: static text, read only. Its
// words and its place on the screen are asked of the window each time, so
// they are never out of date, whether or not an event told of a change.
class AccessibleText final : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    AccessibleText(QAccessibleInterface* parent, std::function<QString()> words, std::function<QRect()> place);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return place_(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text as a reader reads it: nothing to select, no cursor.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(words_().size()); }
    // The place of the whole text stands for each of its characters.
    QRect characterRect(int) const override { return place_(); }
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QAccessibleInterface* parent_;
    std::function<QString()> words_;
    std::function<QRect()> place_;
};

// The texts an accessible interface holds as its children: made with it,
// known to Qt's accessibility by their ids, and deleted with it.
class AccessibleTexts {
public:
    AccessibleTexts() = default;
    AccessibleTexts(const AccessibleTexts&) = delete;
    AccessibleTexts& operator=(const AccessibleTexts&) = delete;
    ~AccessibleTexts();

    // A text of parent's; place is on the screen.
    void add(QAccessibleInterface* parent, std::function<QString()> words, std::function<QRect()> place);
    int count() const { return static_cast<int>(ids_.size()); }
    // The text at an index, or null.
    QAccessibleInterface* at(int index) const;
    // The index of a text of these, or -1.
    int indexOf(const QAccessibleInterface* text) const;
    // Tells a screen reader, while one listens, that the words of the text
    // at an index changed.
    void changed(int index) const;

private:
    std::vector<QAccessible::Id> ids_;
};
