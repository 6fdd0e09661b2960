#include "app/shared/funcoes.h"

#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "components/echkcnpj.h"
#include "platform/gravacaoarquivo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

const QString kDigitos = QStringLiteral("0123456789");
const QString kLetras = QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvxywz");

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// 1-based copy, as the layouts count positions; out-of-range parts are empty.
QString copia(const QString& s, int pos, int n)
{
    if (pos < 1 || n <= 0 || pos > s.size())
        return QString();
    return s.mid(pos - 1, n);
}

// Integer read of a text, as the number reader of the platform does it (blanks
// around accepted); anything else is a conversion error.
int paraInteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return v;
}

// Decimal digits of |v| rounded to `casas` decimals the way the fixed-point
// formatting does it: the value is first written with 18 significant digits, and
// that text is rounded half away from zero. Returns the integer part and the
// decimal part (exactly `casas` digits) as texts, and the sign.
struct TextoFixo
{
    bool negativo = false;
    QString inteiro;
    QString decimais;
};

TextoFixo textoFixo(double v, int casas)
{
    TextoFixo r;
    if (casas < 0)
        casas = 0;
    if (casas > 18)
        casas = 18;
    if (!std::isfinite(v)) {
        r.inteiro = QStringLiteral("0");
        r.decimais = QString(casas, u'0');
        return r;
    }
    r.negativo = std::signbit(v) && v != 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(v)); // 18 significant digits
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    QString mant = s.left(e);
    mant.remove(u'.');
    const int expoente = s.mid(e + 1).toInt();
    // digits of the value: mant, with the decimal point after (expoente + 1) digits
    int pontoDepois = expoente + 1; // digits before the point
    QString digitos = mant;
    if (pontoDepois <= 0) {
        digitos = QString(-pontoDepois + 1, u'0') + digitos;
        pontoDepois = 1;
    }
    while (digitos.size() < pontoDepois + casas + 1)
        digitos += u'0';
    // round at pontoDepois + casas
    const int corte = pontoDepois + casas;
    const bool sobe = digitos.at(corte) >= u'5';
    digitos.truncate(corte);
    if (sobe) {
        int i = corte - 1;
        for (; i >= 0; --i) {
            if (digitos.at(i) == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digitos.prepend(u'1');
            ++pontoDepois;
        }
    }
    r.inteiro = digitos.left(pontoDepois);
    r.decimais = digitos.mid(pontoDepois);
    while (r.inteiro.size() > 1 && r.inteiro.startsWith(u'0'))
        r.inteiro.remove(0, 1);
    if (r.inteiro.isEmpty())
        r.inteiro = QStringLiteral("0");
    if (r.inteiro == QLatin1String("0") && !r.decimais.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        r.negativo = false;
    return r;
}

} // namespace

// --- text -------------------------------------------------------------------

QString ZerosAEsquerda(const QString& Texto, int Tamanho)
{
    if (Texto.size() >= Tamanho)
        return Texto;
    return QString(Tamanho - Texto.size(), u'0') + Texto;
}

QString FormataNumeroZeros(const QString& Texto, int Tamanho)
{
    return Direita(ZerosAEsquerda(ApenasDigitos(Texto), Tamanho), Tamanho);
}

QString IntZerosAEsquerda(qint64 Numero, int Tamanho)
{
    return Direita(ZerosAEsquerda(QString::number(Numero), Tamanho), Tamanho);
}

QString Replicar(int Quantidade, QChar Caractere)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString Direita(const QString& Texto, int N)
{
    const int n = N & 0xFF;
    if (Texto.size() <= n)
        return Texto;
    return Texto.right(n);
}

bool EmBranco(const QString& Texto)
{
    for (QChar c : Texto)
        if (c != u' ')
            return false;
    return true;
}

QString RemoveEspacos(const QString& Texto)
{
    QString r = Texto;
    r.remove(u' ');
    return r;
}

QString ApenasDigitos(const QString& Texto)
{
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (ehDigito(c))
            r += c;
    return r;
}

bool EhNumero(const QString& Caractere)
{
    return !Caractere.isEmpty() && kDigitos.contains(Caractere);
}

bool EhNumero(QChar Caractere)
{
    return kDigitos.contains(Caractere);
}

bool EhLetra(const QString& Caractere)
{
    return !Caractere.isEmpty() && kLetras.contains(Caractere);
}

bool EhLetra(QChar Caractere)
{
    return kLetras.contains(Caractere);
}

QString SomenteNumeros(const QString& Texto)
{
    QString r;
    for (QChar c : Texto)
        if (EhNumero(c))
            r += c;
    return r;
}

QString SomenteLetras(const QString& Texto)
{
    QString r;
    r.reserve(Texto.size() + 1);
    for (QChar c : Texto) {
        if (EhNumero(c))
            continue;
        r += EhLetra(c) ? c : QChar(u' ');
    }
    r += u' ';
    return r;
}

QString MaiusculasAscii(const QString& Texto)
{
    QString r = Texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString RemoveAcentos(const QString& Texto)
{
    static const QString de = QStringLiteral("àâãáêéíôõóûúüçÀÂÃÁÊÉÍÔÕÓÛÚÜÇº°ª&*?!@#$%´`¨^~\"'");
    static const QString para = QStringLiteral("aaaaeeiooouuucAAAAEEIOOOUUUCooaE              ");
    QString r = Texto;
    for (QChar& c : r) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
    }
    return r;
}

QString RemoveQuebrasLinha(const QString& Texto)
{
    QString r = Texto;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

QString TrocaCaractere(const QString& Texto, QChar De, QChar Para)
{
    QString r = Texto;
    r.replace(De, Para);
    return r;
}

QString TrocaEspacoPorSublinhado(const QString& Texto)
{
    return TrocaCaractere(Texto, u' ', u'_');
}

QString QuebraLinha()
{
    return QStringLiteral("\r");
}

QString Iif(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso)
{
    return Condicao ? SeVerdadeiro : SeFalso;
}

QVariant IifVariant(bool Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso)
{
    return Condicao ? SeVerdadeiro : SeFalso;
}

// --- documents and amounts -------------------------------------------------------

QString FormataCnpjCpf(const QString& Texto)
{
    const QString d = ApenasDigitos(RemoveEspacos(Texto));
    switch (d.size()) {
    case 14:
        return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    case 12:
        return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 5) + u'-' + d.mid(10, 2);
    case 11:
        return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    default:
        return d;
    }
}

QString FormataMascara(const QString& Valor, const QString& Tipo)
{
    const QString& v = Valor;
    if (Tipo == QLatin1String("FONE")) {
        QString d = ApenasDigitos(v);
        if (d.size() == 10 && !d.startsWith(u'0'))
            return u'(' + d.mid(0, 2) + u')' + d.mid(2, 4) + u'-' + d.mid(6, 4);
        if (d.size() == 11 && !d.startsWith(u'0'))
            return u'(' + d.mid(0, 2) + u')' + d.mid(2, 5) + u'-' + d.mid(7, 4);
        if (d.size() == 11)
            return u'(' + d.mid(0, 3) + u')' + d.mid(3, 4) + u'-' + d.mid(7, 4);
        if (d.isEmpty())
            return QString();
        d = ZerosAEsquerda(d, 10);
        return u'(' + d.mid(0, 2) + u')' + d.mid(2, 4) + u'-' + d.mid(6, 4);
    }
    if (Tipo == QLatin1String("CPF"))
        return v.size() == 11 ? v.mid(0, 3) + u'.' + v.mid(3, 3) + u'.' + v.mid(6, 3) + u'-' + v.mid(9, 2) : v;
    if (Tipo == QLatin1String("CNPJ"))
        return v.size() == 14
                   ? v.mid(0, 2) + u'.' + v.mid(2, 3) + u'.' + v.mid(5, 3) + u'/' + v.mid(8, 4) + u'-' + v.mid(12, 2)
                   : v;
    if (Tipo == QLatin1String("IE"))
        return v.size() == 12 ? v.mid(0, 3) + u'.' + v.mid(3, 3) + u'.' + v.mid(6, 3) + u'.' + v.mid(9, 3) : v;
    if (Tipo == QLatin1String("RG")) {
        if (v.size() == 9)
            return v.mid(0, 2) + u'.' + v.mid(2, 3) + u'.' + v.mid(5, 3) + u'-' + v.mid(8, 1);
        if (v.size() == 8)
            return v.mid(0, 2) + u'.' + v.mid(2, 3) + u'.' + v.mid(5, 3);
        return v;
    }
    return QString();
}

namespace {

int decimaisDaMascara(const QString& Mascara)
{
    const qsizetype virgula = Mascara.indexOf(u',');
    return virgula < 0 ? 0 : int(Mascara.size() - virgula - 1);
}

QString aplicaMascara(const QString& Mascara, int d, const TextoFixo& f)
{
    // 2. the amount with d decimals, only digits, sign and decimal comma kept
    QString t = (f.negativo ? QStringLiteral("-") : QString()) + f.inteiro;
    // 3. exactly d decimals after the comma; a picture without decimals gets no
    // comma at all (a trailing one would shift every thousands point).
    if (d > 0)
        t += u',' + f.decimais;
    // 4. thousands points where the picture has them, walking both from the end
    qsizetype j = t.size();
    for (qsizetype i = Mascara.size(); i >= 1; --i) {
        if (j < 1)
            break;
        if (Mascara.at(i - 1) == u'.')
            t.insert(j, u'.');
        else
            --j;
    }
    // 5. right-aligned to the picture's width
    if (t.size() < Mascara.size())
        t = QString(Mascara.size() - t.size(), u' ') + t;
    // 6. "-." left by a point before the first digit
    const qsizetype p = t.indexOf(QRegularExpression(QStringLiteral("[^ ]")));
    if (p >= 0 && p + 1 < t.size() && t.at(p) == u'-' && t.at(p + 1) == u'.') {
        t[p] = u' ';
        t[p + 1] = u'-';
    }
    return t;
}

TextoFixo textoFixo(const Decimal& v, int casas)
{
    casas = qBound(0, casas, Decimal::MaxScale);
    const QString s = v.rescaled(casas).toString();
    TextoFixo r;
    r.negativo = s.startsWith(u'-');
    const QString abs = r.negativo ? s.mid(1) : s;
    const qsizetype ponto = abs.indexOf(u'.');
    r.inteiro = ponto < 0 ? abs : abs.left(ponto);
    r.decimais = ponto < 0 ? QString() : abs.mid(ponto + 1);
    if (r.inteiro.isEmpty())
        r.inteiro = QStringLiteral("0");
    return r;
}

} // namespace

QString FormataValorMascara(const QString& Mascara, double Valor)
{
    const int d = decimaisDaMascara(Mascara);
    return aplicaMascara(Mascara, d, textoFixo(Valor, d));
}

QString FormataValorMascara(const QString& Mascara, const Decimal& Valor)
{
    const int d = decimaisDaMascara(Mascara);
    return aplicaMascara(Mascara, d, textoFixo(Valor, d));
}

double Arredonda(double Valor, int Casas)
{
    const TextoFixo f = textoFixo(Valor, Casas);
    QString t = f.inteiro;
    if (!f.decimais.isEmpty())
        t += u'.' + f.decimais;
    const double v = t.toDouble();
    return f.negativo ? -v : v;
}

double Arredonda2(double Valor)
{
    return Arredonda(Valor, 2);
}

Decimal Arredonda(const Decimal& Valor, int Casas)
{
    return Valor.rescaled(qBound(0, Casas, Decimal::MaxScale));
}

Decimal Arredonda2(const Decimal& Valor)
{
    return Arredonda(Valor, 2);
}

// --- dates and months ------------------------------------------------------------

int UltimoDiaMes(int Mes, int Ano)
{
    if (Mes >= 12)
        return 31; // the day before 1 January of the next year
    const QDate primeiro(Ano, Mes + 1, 1);
    if (!primeiro.isValid())
        throw ErroConversao(QStringLiteral("Data inválida: mês %1 de %2").arg(Mes).arg(Ano));
    return primeiro.addDays(-1).day();
}

QString UltimoDiaMesTexto(const QString& Mes, const QString& Ano)
{
    const QString m = ZerosAEsquerda(QString::number(paraInteiro(Mes)), 2);
    static const QStringList trintaEUm = {"01", "03", "05", "07", "08", "10", "12"};
    static const QStringList trinta = {"04", "06", "09", "11"};
    if (trintaEUm.contains(m))
        return QStringLiteral("31");
    if (trinta.contains(m))
        return QStringLiteral("30");
    if (m == QLatin1String("02"))
        return AnoBissexto(paraInteiro(Ano)) ? QStringLiteral("29") : QStringLiteral("28");
    return QString();
}

bool AnoBissexto(int Ano)
{
    return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0;
}

int DiasDoMes(const QString& Data)
{
    QString d = Data;
    if (d.size() == 5 || d.size() == 7)
        d = QStringLiteral("01/") + d;
    const QString mes = copia(d, 4, 2);
    if (mes != QLatin1String("02")) {
        static const QString meses30 = QStringLiteral("04,06,09,11");
        return (!mes.isEmpty() && meses30.contains(mes)) ? 30 : 31;
    }
    const QString ano = d.size() == 8 ? copia(d, 7, 2) : copia(d, 9, 2);
    return AnoBissextoTexto(ano) ? 29 : 28;
}

bool AnoBissextoTexto(const QString& Ano)
{
    const QString t = Ano.trimmed();
    int v = paraInteiro(t);
    if (t.size() < 3 && v < 100)
        v = v > 19 ? 1900 + v : 2000 + v;
    return v % 4 == 0;
}

QString SubtraiMeses(const QString& Competencia, int Meses)
{
    const QString c = Competencia.trimmed();
    const bool comBarra = c.contains(u'/');
    const bool longo = c.size() > 5;
    int mes;
    int ano;
    if (!comBarra) {
        ano = paraInteiro(longo ? copia(c, 1, 4) : copia(c, 1, 2));
        mes = paraInteiro(longo ? copia(c, 5, 2) : copia(c, 3, 2));
    } else {
        mes = paraInteiro(copia(c, 1, 2));
        ano = paraInteiro(longo ? copia(c, 4, 4) : copia(c, 4, 2));
    }
    mes -= Meses;
    while (mes < 1) {
        mes += 12;
        --ano;
    }
    if (ano < 0)
        ano = 99;
    const QString m = ZerosAEsquerda(QString::number(mes), 2);
    const QString a = ZerosAEsquerda(QString::number(ano), ano > 99 ? 4 : 2);
    return comBarra ? QString(m + u'/' + a) : QString(a + m);
}

bool DataVazia(const QString& Data)
{
    static const QStringList vazias = {
        "/  /",     "30.12.1899", "12.30.1899", "30/12/1899", "12/30/1899", "30121899",
        "12301899", "00/00/0000", "00.00.0000", "00000000",   "//",         "",
    };
    return vazias.contains(Data.trimmed());
}

QString DataPorExtenso(const QString& Data)
{
    if (EmBranco(Data))
        return QString();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString t = Data.trimmed();
    QDate data;
    data = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) {
        data = QDate::fromString(t, QStringLiteral("d/M/yy"));
        // two-digit years fall in the 100 years that start 50 years back
        const int inicio = QDate::currentDate().year() - 50;
        while (data.isValid() && data.year() < inicio)
            data = data.addYears(100);
    }
    if (!data.isValid())
        throw ErroConversao(QStringLiteral("'%1' não é uma data válida").arg(Data));
    return ZerosAEsquerda(QString::number(data.day()), 2) + QStringLiteral(" de ")
           + br.monthName(data.month(), QLocale::LongFormat) + QStringLiteral(" de ")
           + ZerosAEsquerda(QString::number(data.year()), 4);
}

// --- codes, keys and versions ----------------------------------------------------

namespace {

// A revenue code of 16 characters (completed with zeros on the right), cut into groups joined
// by points.
QString agrupaCodigo16(QString c, std::initializer_list<int> grupos)
{
    if (c.size() < 16)
        c += QString(16 - c.size(), u'0');
    QStringList partes;
    int pos = 0;
    for (int g : grupos) {
        partes << c.mid(pos, g);
        pos += g;
    }
    return partes.join(u'.');
}

} // namespace

QString FormataCodigoReceita(const QString& Codigo)
{
    QString c = Codigo;
    c.remove(u'.');
    return agrupaCodigo16(c, {1, 1, 1, 1, 2, 1, 1, 2, 2, 2});
}

QString FormataNaturezaReceita(const QString& Codigo)
{
    return agrupaCodigo16(ApenasDigitos(Codigo), {4, 2, 1, 1, 2, 2, 2, 2});
}

bool ValidaChaveNFe(const QString& Chave)
{
    auto falha = [](const QString& texto) {
        MostraCaixa(texto, QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    };
    auto aspas = [](const QString& s) -> QString { return u'\'' + s + u'\''; };

    if (Chave.size() != 44)
        return falha(QStringLiteral("Chave da NF-e precisa conter 44 caracteres. \rEsta Contem: ")
                     + aspas(QString::number(Chave.size())));

    static const QStringList ufs
        = QStringLiteral("11,12,13,14,15,16,17,21,22,23,24,25,26,27,28,29,31,32,33,35,41,42,43,50,51,52,53").split(u',');
    const QString uf = Chave.mid(0, 2);
    if (!ufs.contains(uf))
        return falha(QStringLiteral("O Código UF informado na chave de acesso é inválido.\rCódigo: ") + aspas(uf));

    static const QStringList meses = QStringLiteral("01,02,03,04,05,06,07,08,09,10,11,12").split(u',');
    const QString ano = Chave.mid(2, 2);
    const QString mes = Chave.mid(4, 2);
    const QString anoAtual = QString::number(QDate::currentDate().year()).right(2);
    if (!meses.contains(mes) || ano > anoAtual)
        return falha(QStringLiteral("A Data de Emissão informada na chave de acesso é inválida.\rCódigo: ")
                     + aspas(Chave.mid(2, 4)));

    const QString cnpj = Chave.mid(6, 14);
    if (!TEvCheckCNPJ().IsValid(cnpj))
        return falha(QStringLiteral("O CNPJ informado na chave de acesso é inválida.\rCNPJ: ") + aspas(cnpj));

    const QString modelo = Chave.mid(20, 2);
    if (modelo != QLatin1String("55"))
        return falha(QStringLiteral("O Modelo da Nota Fiscal é inválida.\rCódigo: ") + aspas(modelo));

    const QString k = RemoveEspacos(Chave);
    for (QChar c : k)
        if (!ehDigito(c))
            return falha(QStringLiteral("A Chave da NF-e deve conter somente números.\rCaractere inválido: ")
                         + aspas(QString(c)));
    if (k.size() != 44)
        return falha(QStringLiteral("O Digito Verificador da Chave NF-e é inválido."));

    int soma = 0;
    int peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (k.at(i).unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = (resto == 0 || resto == 1) ? 0 : 11 - resto;
    if (k.at(43).unicode() - u'0' != dv)
        return falha(QStringLiteral("O Digito Verificador da Chave NF-e é inválido."));
    return true;
}

QString VersaoExe()
{
    QStringList partes = QCoreApplication::applicationVersion().split(u'.', Qt::SkipEmptyParts);
    while (partes.size() < 4)
        partes << QStringLiteral("0");
    return partes.mid(0, 4).join(u'.');
}

QString VersaoArquivo(const QString& Arquivo)
{
    // The fixed part of a Windows version resource starts with the signature
    // 0xFEEF04BD, followed by the structure version and the file version (MS, LS).
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("0");
    const QByteArray dados = f.readAll();
    static const QByteArray assinatura("\xBD\x04\xEF\xFE", 4);
    qsizetype pos = dados.indexOf(assinatura);
    while (pos >= 0) {
        if (pos % 4 == 0 && pos + 16 <= dados.size()) {
            auto le32 = [&](qsizetype p) {
                return quint32(quint8(dados[p])) | quint32(quint8(dados[p + 1])) << 8 | quint32(quint8(dados[p + 2])) << 16
                       | quint32(quint8(dados[p + 3])) << 24;
            };
            const quint32 ms = le32(pos + 8);
            const quint32 ls = le32(pos + 12);
            return QString::number(ms >> 16) + QString::number(ms & 0xFFFF) + QString::number(ls >> 16)
                   + QString::number(ls & 0xFFFF);
        }
        pos = dados.indexOf(assinatura, pos + 1);
    }
    return QStringLiteral("0");
}

QString MD5Arquivo(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash h(QCryptographicHash::Md5);
    if (!h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex().toUpper());
}

// --- files -----------------------------------------------------------------------

void ApagaArquivos(const QString& Mascara)
{
    const QFileInfo info(Mascara);
    QDir pasta = info.dir();
    const QStringList nomes = pasta.entryList(QStringList{info.fileName()}, QDir::Files);
    for (const QString& nome : nomes)
        QFile::remove(pasta.filePath(nome));
}

bool CopiaArquivo(const QString& Origem, const QString& Destino, bool ApagaOrigem)
{
    try {
        if (QFileInfo::exists(Destino))
            QFile::setPermissions(Destino, QFile::permissions(Destino) | QFile::WriteOwner | QFile::ReadOwner);
        QFile origem(Origem);
        if (!origem.open(QIODevice::ReadOnly))
            return false;
        gravacao::ArquivoAtomico destino(Destino);
        if (!destino.Abrir())
            return false;
        QByteArray buffer;
        constexpr qint64 kBloco = 1048576;
        while (!origem.atEnd()) {
            buffer = origem.read(kBloco);
            if (buffer.isEmpty() && origem.error() != QFileDevice::NoError)
                return false;
            if (!destino.Escrever(buffer))
                return false;
        }
        if (origem.error() != QFileDevice::NoError)
            return false;
        origem.close();
        if (!destino.Concluir())
            return false;
        const bool mesmoArquivo = QFileInfo(Origem).canonicalFilePath() == QFileInfo(Destino).canonicalFilePath();
        if (ApagaOrigem && !mesmoArquivo && QFileInfo::exists(Origem))
            ApagaArquivos(Origem);
        return true;
    } catch (...) {
        return false;
    }
}
