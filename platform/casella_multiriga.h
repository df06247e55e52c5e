#pragma once

#include <QPlainTextEdit>

// A multi-line text box with both scroll bars and no wrapping. Its text is read and written
// with CR LF line breaks, as the program keeps them, though the box itself holds one
// character per break; MaxLength counts a CR LF as two characters, and so every line break,
// whatever key or paste made it (Shift+Enter puts in a line separator, which is read as CR LF
// too). What is typed, composed, pasted or dropped is cut to the room left before it goes
// in, as a line edit does, so the limit never changes the text behind undo's back.
class CasellaMultiriga : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CasellaMultiriga(int massimo, QWidget* parent = nullptr);

    QString Testo() const;
    // Cut to the longest text that stays within the limit.
    void ImpostaTesto(const QString& testo);
    // The length of Testo(), as printed.
    qsizetype Lunghezza() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* dati) override;

private:
    // What of testo fits in place of the selection and then, as an input method replaces
    // text, of tolti characters from da after the cursor.
    QString Adatta(const QString& testo, int da = 0, int tolti = 0) const;

    int massimo_;
};
