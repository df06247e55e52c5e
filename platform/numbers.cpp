/*
 * Formato works on digits as text: Scomponi splits the value into whole and fractional digits,
 * Arrotonda rounds them, and Formato then trims zeros, drops a zero's sign and groups the whole
 * part. LeggiNumero gathers the digits itself and hands a plain fixed text to std::from_chars.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// A finite value as decimal digits, without its sign.
struct Decimale {
    bool negativo = false;
    std::string intera;
    std::string frazione;
};

Decimale Scomponi(double valore)
{
    // The shortest fixed text that reads back as the value: at most 309 whole digits, or
    // "0." and 324 decimals for the smallest subnormal.
    char testo[400];
    const auto [fine, errore] =
        std::to_chars(testo, testo + sizeof testo, std::fabs(valore), std::chars_format::fixed);
    Decimale d;
    d.negativo = std::signbit(valore);
    // On a failed conversion both digit strings stay empty, which Formato writes as 0.
    if (errore != std::errc())
        return d;
    const std::string cifre(testo, fine);
    const auto punto = cifre.find('.');
    d.intera = cifre.substr(0, punto);
    if (punto != std::string::npos)
        d.frazione = cifre.substr(punto + 1);
    return d;
}

// Half away from zero: the sign is kept apart, so rounding the magnitude up is enough.
void Arrotonda(Decimale& d, std::size_t decimali)
{
    if (d.frazione.size() <= decimali)
        return;
    // Only the first dropped digit decides: 0.12349 at 3 decimals looks at the 4 and keeps 123.
    const bool suPerEccesso = d.frazione[decimali] >= '5';
    d.frazione.resize(decimali);
    if (!suPerEccesso)
        return;
    // Carries through whole and fraction as one string: 9.996 at 2 decimals gives 999, every 9
    // turns to 0, a 1 goes in front, and 1000 splits into 10 and 00.
    std::string cifre = d.intera + d.frazione;
    auto i = cifre.size();
    while (i > 0 && cifre[i - 1] == '9')
        cifre[--i] = '0';
    if (i == 0)
        cifre.insert(cifre.begin(), '1');
    else
        ++cifre[i - 1];
    d.intera = cifre.substr(0, cifre.size() - decimali);
    d.frazione = cifre.substr(cifre.size() - decimali);
}

std::size_t DecimaliDi(const QString& immagine)
{
    const auto punto = immagine.indexOf(QLatin1Char('.'));
    // Counts the characters after the picture's first point: "###,##0.###" gives 3, and a picture
    // without a point gives 0.
    return punto < 0 ? 0 : static_cast<std::size_t>(immagine.size() - punto - 1);
}

QString Raggruppa(const std::string& intera)
{
    QString testo;
    testo.reserve(static_cast<qsizetype>(intera.size() + intera.size() / 3));
    for (std::size_t i = 0; i < intera.size(); ++i) {
        // A separator goes where the digits still to write are a multiple of three, so 1234567
        // becomes 1.234.567.
        if (i > 0 && (intera.size() - i) % 3 == 0)
            testo += QLatin1Char('.');
        testo += QLatin1Char(intera[i]);
    }
    return testo;
}

bool Spazio(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

QString Formato(double valore, const QString& immagine)
{
    if (std::isnan(valore))
        return QStringLiteral("NaN");
    if (std::isinf(valore))
        return valore > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");

    Decimale d = Scomponi(valore);
    Arrotonda(d, DecimaliDi(immagine));
    while (!d.frazione.empty() && d.frazione.back() == '0')
        d.frazione.pop_back();
    const auto primaCifra = d.intera.find_first_not_of('0');
    d.intera = primaCifra == std::string::npos ? "0" : d.intera.substr(primaCifra);
    // A magnitude rounded to zero drops its sign: -0.0004 with three decimals writes 0.
    if (d.intera == "0" && d.frazione.empty())
        d.negativo = false;

    QString testo = d.negativo ? QStringLiteral("-") : QString();
    testo += Raggruppa(d.intera);
    if (!d.frazione.empty()) {
        testo += QLatin1Char(',');
        testo += QLatin1String(d.frazione.data(), static_cast<qsizetype>(d.frazione.size()));
    }
    return testo;
}

QString StrIntero(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

double LeggiNumero(const QString& testo)
{
    bool negativo = false;
    bool iniziato = false;
    bool punto = false;
    std::string intera;
    std::string frazione;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        if (Spazio(u))
            continue;
        // A sign counts only before anything else, blanks aside; a later sign ends the reading
        // like any other character.
        if (!iniziato && (u == u'+' || u == u'-')) {
            negativo = u == u'-';
        } else if (u >= u'0' && u <= u'9') {
            (punto ? frazione : intera).push_back(static_cast<char>(u));
        } else if (u == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
        iniziato = true;
    }

    // When the digits are all zeros both searches give npos: erase(0, npos) clears the whole part,
    // and npos + 1 wraps to 0, so the fraction is cleared too.
    intera.erase(0, intera.find_first_not_of('0'));
    frazione.erase(frazione.find_last_not_of('0') + 1);
    const double infinito = negativo ? -HUGE_VAL : HUGE_VAL;
    // More whole digits than any double has: no need to ask the conversion.
    if (intera.size() > 310)
        return infinito;
    if (intera.empty() && frazione.empty())
        return negativo ? -0.0 : 0.0;

    // A leading 0 gives from_chars digits before the point, so ".5" is read as 0.5.
    const std::string cifre = (intera.empty() ? std::string("0") : intera) + '.' + frazione;
    double valore = 0.0;
    const auto [fine, errore] =
        std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore, std::chars_format::fixed);
    (void)fine;
    // Out of range with no whole digits can only be too small, so it reads as a zero of its sign;
    // with whole digits it is too large.
    if (errore == std::errc::result_out_of_range)
        return intera.empty() ? (negativo ? -0.0 : 0.0) : infinito;
    return negativo ? -valore : valore;
}
