#pragma once

#include <QPlainTextEdit>

// A multi-line text box with both scroll bars and no wrapping. Its text is read and written
// with CR LF line breaks, as the program keeps them, though the box itself holds one
// character per break; MaxLength counts a CR LF as two characters, and so every line break,
// whatever key or paste made it (Shift+Enter puts in a line separator, which is read as CR LF
// too). A change that the limit cuts is one step of undo with its cut.
class CasellaMultiriga : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CasellaMultiriga(int massimo, QWidget* parent = nullptr);

    QString Testo() const;
    // Cut to the longest text that stays within the limit.
    void ImpostaTesto(const QString& testo);
    // The length of Testo(), as printed.
    qsizetype Lunghezza() const;

private:
    void Cambiato(int posizione, int tolti, int aggiunti);

    int massimo_;
    bool taglio_ = false;
};
