#pragma once

#include "shell/form_orvanta.h"

#include <QPointer>
#include <QStringView>
#include <span>

class QAction;
class QLabel;
class QToolButton;
struct Cornice;

// The frame every exercise window is built on: the counters, the faces, "avanti", the menu
// bar and the steps that show, count and go on. A family adds its controls, its new item and
// the two hooks.
class FormEsercizio : public FormColorata {
    Q_OBJECT
public:
    FormEsercizio(Modulo1& modulo, QString nome);

    QPointer<QLabel> Label1;
    QPointer<QLabel> EtichettaEsatti;
    QPointer<QLabel> Label2;
    QPointer<QLabel> EtichettaErrati;
    QPointer<QToolButton> ComandoIconaSi;
    QPointer<QToolButton> ComandoIconaNo;
    QPointer<QToolButton> BottoneAvanti;

    // Hidden or shown by its own property, not by whether the window is on screen.
    bool AvantiVisibile() const;

protected:
    QSize DimensioniTwips() const override;
    void CreaControlli(QWidget* area) final;
    // The family's own controls, made after the frame's.
    virtual void CreaControlliFamiglia(QWidget* area) = 0;
    // The family's new item (NuovaDomanda or NuovoEsercizio).
    virtual void NuovoElemento() = 0;
    // Stops answers to a finished item in wait mode; mossa is what the family passes of the
    // move that finished it.
    virtual void BloccaRisposte(int mossa) { Q_UNUSED(mossa); }
    virtual void SbloccaRisposte() {}
    // Answers unlocked, then the next item.
    virtual void BottoneAvanti_Click();
    virtual void mnustampa_Click() {}

    void PreparaAvanti();
    void MostraEsito(bool giusto);
    void SegnaEsatto();
    void SegnaErrato();
    void AttendiOProsegui(int mossa = -1);
    void AzzeraConteggio();
    // The counter captions as a window shows them when it loads.
    void AzzeraEtichette();
    // Writes the window's units into the shared unit table from index 0; the indices past
    // them keep what an earlier window wrote.
    void ScriviUnita(std::span<const QStringView> simboli);

private:
    void CreaMenu();
    // A counter caption, its label widened as far as the text needs.
    void ScriviEsatti(const QString& testo);
    void ScriviErrati(const QString& testo);
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuesci_Click();

    const Cornice& cornice_;
};
