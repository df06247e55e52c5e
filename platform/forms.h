#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenuBar;
class RegistroForm;
class FinestraForm;

// A window of the program. The object lives for the whole run and keeps its fields; its
// controls exist only while it is loaded. Loading builds them from the design and runs
// Form_Load; closing removes them (after the running handler ends) and keeps the fields.
class Form : public QObject {
    Q_OBJECT
public:
    Form(RegistroForm& registro, QString nome);
    ~Form() override;

    const QString& Nome() const { return nome_; }
    bool Caricata() const { return finestra_ != nullptr; }
    // The loaded window and its client area; null while the window is closed.
    QMainWindow* Finestra() const;
    QWidget* Area() const { return area_; }

    // Loads the window if needed, shows it, raises it and makes it the active window.
    void Show();
    // Closes the window; closing one that is not open does nothing.
    void Unload();

protected:
    // The client area in twips, as the design gives it.
    virtual QSize DimensioniTwips() const = 0;
    // Where the window first appears on the screen, in twips; centred when not given.
    virtual std::optional<QPoint> PosizioneTwips() const { return std::nullopt; }
    // Creates the controls of the design inside the client area.
    virtual void CreaControlli(QWidget* area) = 0;
    virtual void Form_Load() {}
    // Runs when this window becomes the program's active window in place of another.
    virtual void Form_Activate() {}

    // The menu bar of the window, made on first use while loading.
    QMenuBar* BarraMenu();
    void ImpostaColoreSfondo(const QColor& colore);
    QColor ColoreSfondo() const;
    RegistroForm& Registro() const { return registro_; }

private:
    friend class RegistroForm;
    friend class FinestraForm;

    void Carica();
    void RimuoviControlli();

    RegistroForm& registro_;
    QString nome_;
    QPointer<FinestraForm> finestra_;
    QPointer<QWidget> area_;
};

// The forms of the program by name. The shell shows and closes windows by name only, so no
// window needs to know another window's class.
class RegistroForm : public QObject {
    Q_OBJECT
public:
    RegistroForm();
    ~RegistroForm() override;

    // Takes ownership; a window of a name already registered takes the earlier one's place
    // (tests put stand-ins in place of real windows this way).
    Form& Aggiungi(std::unique_ptr<Form> form);
    Form* Trova(const QString& nome) const;
    bool Esiste(const QString& nome) const { return Trova(nome) != nullptr; }
    // Does nothing for a name that no window carries.
    void Mostra(const QString& nome);
    void Chiudi(const QString& nome);

    // Every window disappears at once and the run ends; no handler of any window runs.
    void TerminaProgramma();
    // What ends the run; the event loop's quit unless a test replaces it.
    std::function<void()> AlTermine;

    Form* Attiva() const { return attiva_; }
    bool QualcunaCaricata() const;

private:
    friend class Form;
    friend class FinestraForm;

    void Attivata(Form* form);
    void Chiusa(Form* form);
    void DopoChiusura(Form* form);
    void RestituisciAttivazione();

    std::vector<std::unique_ptr<Form>> forms_;
    Form* attiva_ = nullptr;
    // The loaded forms in the order they were last active, the most recent last.
    std::vector<Form*> recenti_;
};

// The top-level window of a loaded form.
class FinestraForm final : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraForm(Form& form);
    // Closed, its deletion pending: input for it or its controls reaches nothing.
    bool Chiusa() const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The form outlives its loaded window, but not a window whose deletion is still pending.
    QPointer<Form> form_;
};
