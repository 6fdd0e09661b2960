// The line as the journal's main query gives it (its columns by name) and the
// building blocks of a line's parts: resource destination and fund source, document,
// bank, person, revenue codes, bimester, act numbers and change-type mappings.
#include "generation/escritores/contacorrente_comum.h"

#include "app/shared/funcoes.h"
#include "generation/escritores/comum.h"
#include "generation/framework/formatacao.h"

using contacorrente::caractere;
using contacorrente::caracteres;
using contacorrente::juntar;

namespace {

// ---- Reading the line ------------------------------------------------------------

struct TColunaLinha
{
    const char* nome;
    // Pointer to the member that receives the column, so one loop can fill the whole line without
    // naming each field.
    QString TLinhaContaCorrente::*campo;
};

// The one table that ties a query column to its member. The reader keeps the column positions it
// found in a list parallel to this one, so entry i here is read through entry i there. A new
// column needs a member and an entry here; the list of names and the reader then follow.
const QList<TColunaLinha>& ColunasLinha()
{
    using L = TLinhaContaCorrente;
    static const QList<TColunaLinha> colunas = {
        {"SEQUENCIA", &L::SEQUENCIA},
        {"IE", &L::IE},
        {"EMPRESA", &L::EMPRESA},
        {"SEQ_SAGRES", &L::SEQ_SAGRES},
        {"MCC_VALORDEBITO", &L::MCC_VALORDEBITO},
        {"MCC_VALORCREDITO", &L::MCC_VALORCREDITO},
        {"ECTCE_CODIGO", &L::ECTCE_CODIGO},
        {"TAG", &L::TAG},
        {"especific", &L::especific},
        {"ENT_CODIGO", &L::ENT_CODIGO},
        {"DOT_CODIGORESUMIDO", &L::DOT_CODIGORESUMIDO},
        {"DESTREC_CODIGO", &L::DESTREC_CODIGO},
        {"NDESP_CODIGO", &L::NDESP_CODIGO},
        {"CTEC_CODIGO", &L::CTEC_CODIGO},
        {"NDESP_CODIGO2", &L::NDESP_CODIGO2},
        {"MDAP_CODIGO", &L::MDAP_CODIGO},
        {"ELDE_CODIGO", &L::ELDE_CODIGO},
        {"ESPRC_CODIGO", &L::ESPRC_CODIGO},
        {"FICHA_REC", &L::FICHA_REC},
        {"FN_CODIGO", &L::FN_CODIGO},
        {"SFN_CODIGO", &L::SFN_CODIGO},
        {"PRG_CODIGO", &L::PRG_CODIGO},
        {"PRAT_NUMERO", &L::PRAT_NUMERO},
        {"PPA_EXERCICIO", &L::PPA_EXERCICIO},
        {"EXERC_COMPET", &L::EXERC_COMPET},
        {"DRGRP_CODIGO", &L::DRGRP_CODIGO},
        {"DRESP_CODIGO", &L::DRESP_CODIGO},
        {"forn_tipo", &L::forn_tipo},
        {"CG_IDENTIFICACAO", &L::CG_IDENTIFICACAO},
        {"BCO_CODIGO", &L::BCO_CODIGO},
        {"AGN_CODIGO", &L::AGN_CODIGO},
        {"AGENCIA_XML", &L::AGENCIA_XML},
        {"CCBCO_NUMERO", &L::CCBCO_NUMERO},
        {"CCBCO_DIG", &L::CCBCO_DIG},
        {"CCBCO_TIPO", &L::CCBCO_TIPO},
        {"NDOC", &L::NDOC},
        {"ANO_DOC", &L::ANO_DOC},
        {"ORG_CODIGO", &L::ORG_CODIGO},
        {"UNOR_CODIGO", &L::UNOR_CODIGO},
        {"IMOV_MATRICULA", &L::IMOV_MATRICULA},
        {"MOV_NUMRP", &L::MOV_NUMRP},
        {"GRUPO_PAT", &L::GRUPO_PAT},
        {"CHAPA_PAT", &L::CHAPA_PAT},
        {"ANO_CONTRATO", &L::ANO_CONTRATO},
        {"CONT_NUMERO", &L::CONT_NUMERO},
        {"CONTRATO_XML", &L::CONTRATO_XML},
        {"CONT_NUMADITIVO", &L::CONT_NUMADITIVO},
        {"ANO_CONTRATO_ADIT", &L::ANO_CONTRATO_ADIT},
        {"CONT_TIPO", &L::CONT_TIPO},
        {"CONV_NUMERO", &L::CONV_NUMERO},
        {"ANO_CONV", &L::ANO_CONV},
        {"CONV_NUMADITIVO", &L::CONV_NUMADITIVO},
        {"CONVENIO_ADIT_ANO", &L::CONVENIO_ADIT_ANO},
        {"PGTODOC_NUMDOCUMENTO", &L::PGTODOC_NUMDOCUMENTO},
        {"PGTODOC_TIPODOCUMENTO", &L::PGTODOC_TIPODOCUMENTO},
        {"PGTO_NUMERO", &L::PGTO_NUMERO},
        {"EMPOP_CODIGO", &L::EMPOP_CODIGO},
        {"EMPOP_ANO", &L::EMPOP_ANO},
        {"COD_TCE", &L::COD_TCE},
        {"CODIGO_PAT", &L::CODIGO_PAT},
        {"ORGAORECEBEDOR", &L::ORGAORECEBEDOR},
        {"ORGAOCONCESSOR", &L::ORGAOCONCESSOR},
        {"BALCO", &L::BALCO},
        {"DESALD", &L::DESALD},
        {"CODDIVIDA_FUNDADA", &L::CODDIVIDA_FUNDADA},
        {"PKEMP", &L::PKEMP},
        {"MES", &L::MES},
        {"NDOC_TIPO", &L::NDOC_TIPO},
        {"TIPO_MOV", &L::TIPO_MOV},
        {"NUMLIQ", &L::NUMLIQ},
        {"EVENTO", &L::EVENTO},
        {"NUMEROATO", &L::NUMEROATO},
        {"DECRETO", &L::DECRETO},
        {"DECRETO_DATA", &L::DECRETO_DATA},
        {"TIPO_ALTERACAO_LOA", &L::TIPO_ALTERACAO_LOA},
        {"TIPO_RECURSO", &L::TIPO_RECURSO},
        {"DECRETO_TIPOALT", &L::DECRETO_TIPOALT},
        {"ZOVEV_NIVELDETALHA", &L::ZOVEV_NIVELDETALHA},
        {"DESPESA_MDE_ASPS", &L::DESPESA_MDE_ASPS},
        {"DIVIDACONSOLIDADA", &L::DIVIDACONSOLIDADA},
        {"MODALIDADE_BAIXA_DIVIDA_ATIVA", &L::MODALIDADE_BAIXA_DIVIDA_ATIVA},
        {"DRIDS_CODIGO", &L::DRIDS_CODIGO},
    };
    return colunas;
}

} // namespace

// ---- Line -------------------------------------------------------------------------

const QStringList& ColunasLinhaContaCorrente()
{
    // Taken from the table, in its order, so the names cannot drift from the members that Ler
    // fills.
    static const QStringList nomes = [] {
        QStringList l;
        for (const TColunaLinha& c : ColunasLinha())
            l << QString::fromLatin1(c.nome);
        return l;
    }();
    return nomes;
}

// Uses a reader made for this one call, so every column is looked up again each time. A loop over
// many rows should keep one TLeitorLinhaContaCorrente, which repeats the lookup only when the
// query or its opening changes.
TLinhaContaCorrente LinhaContaCorrente(const TConsultaGeral& cds)
{
    return TLeitorLinhaContaCorrente().Ler(cds);
}

// Finds each column's position by name once and keeps it for the following rows. SemTag and Ler
// both call this first, so they can be used in either order.
void TLeitorLinhaContaCorrente::acharColunas(const TConsultaGeral& cds)
{
    const QList<TColunaLinha>& colunas = ColunasLinha();
    // The address alone does not prove that the positions still hold, because the same query
    // object can be opened again with other columns; hence the comparison with Abertura(). The
    // size check makes a reader that has found nothing yet go on to the lookup.
    if (m_cds == &cds && m_abertura == cds.Abertura() && m_colunas.size() == colunas.size())
        return;
    m_cds = &cds;
    m_abertura = cds.Abertura();
    m_colunas.clear();
    m_colunas.reserve(colunas.size());
    // Cleared along with the list, so that an index from an earlier lookup cannot survive.
    m_tag = -1;
    for (const TColunaLinha& c : colunas) {
        // An index into m_colunas, not a column of the query. It is taken before the append, when
        // the list's size is still the position the entry is about to get.
        if (c.campo == &TLinhaContaCorrente::TAG)
            m_tag = static_cast<int>(m_colunas.size());
        // Stored even when negative, to keep the list parallel to the table; the readers skip such
        // entries.
        m_colunas.append(cds.Coluna(QString::fromLatin1(c.nome)));
    }
}

// Answers from the TAG column alone, so a caller can pass over a line before paying for Ler. A tag
// of blanks counts as none, and so does a query without a current row or without a TAG column.
bool TLeitorLinhaContaCorrente::SemTag(const TConsultaGeral& cds)
{
    acharColunas(cds);
    const QList<QVariant>* linha = cds.LinhaAtual();
    const int coluna = m_tag < 0 ? -1 : m_colunas.at(m_tag);
    return !linha || coluna < 0 || TextoDaColuna(linha->at(coluna)).trimmed().isEmpty();
}

// Members whose column is not in the query stay empty texts. Without a current row all the
// columns' members stay empty, and only the record number is set.
TLinhaContaCorrente TLeitorLinhaContaCorrente::Ler(const TConsultaGeral& cds)
{
    const QList<TColunaLinha>& colunas = ColunasLinha();
    acharColunas(cds);
    TLinhaContaCorrente l;
    // The row taken once; its columns are the query's (found above), so each is there.
    if (const QList<QVariant>* linha = cds.LinhaAtual())
        for (qsizetype i = 0; i < colunas.size(); ++i)
            if (const int coluna = m_colunas.at(i); coluna >= 0)
                l.*(colunas.at(i).campo) = TextoDaColuna(linha->at(coluna));
    l.registro = cds.RecNo();
    return l;
}

// ---- Blocks -------------------------------------------------------------------------

QString DestinoRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte)
{
    // The width comes from the fund source's settings, so the same stored code can give texts of
    // different lengths under different settings.
    return ZerosAEsquerda(l.DESTREC_CODIGO, fonte.larguraDestinacao);
}

// The group and the indicator as the line has them (an empty group stays empty).
QString FonteRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte, bool codigoComoGravado)
{
    // Only the specification code can go in as stored; the destination is padded in both cases.
    return fonterecurso::Chave(fonte, l.DRIDS_CODIGO, l.DRGRP_CODIGO,
                               codigoComoGravado ? l.DRESP_CODIGO : ZerosAEsquerda(l.DRESP_CODIGO, fonte.larguraEspecificacao),
                               DestinoRecurso(l, fonte));
}

QString DocumentoLinha(const TLinhaContaCorrente& l)
{
    // A "/" in seventh place means that the text already holds six characters of number before it:
    // "000123/2020" gives "000123". Other texts are padded, so "123" also gives "000123". The year
    // always comes from ANO_DOC, never from the text.
    const QString numero = caractere(l.NDOC, 7) != QLatin1String("/") ? ZerosAEsquerda(l.NDOC, 6) : caracteres(l.NDOC, 1, 6);
    return numero + QStringLiteral("/") + l.ANO_DOC;
}

// Joins bank, agency, account and account type. With "S" the parts have fixed widths and the check
// digit is the last character of the number; otherwise they go as stored and the digit comes from
// its own column.
QString BancoLinha(const TContaBancariaLinha& conta, const QString& ckZeroAEsquerdaNaContaBancaria)
{
    QString agencia, numero, digito;
    if (ckZeroAEsquerdaNaContaBancaria == QLatin1String("S")) {
        agencia = ZerosAEsquerdaAlfanumerico(conta.AGN_CODIGO, 10);
        const QString cheia = ZerosAEsquerdaAlfanumerico(conta.CCBCO_NUMERO, 16);
        // The dash takes the place of the first of the 16 characters, so the width stays 16:
        // "123456" is padded to "0000000000123456" and becomes "00000000012345-6". The variable
        // digito stays empty here, so no second digit is added below.
        numero = caracteres(cheia, 2, 15) + QStringLiteral("-") + caractere(cheia, 16);
    } else {
        // AGENCIA_XML wins over the agency code whenever it is filled.
        agencia = conta.AGENCIA_XML.isEmpty() ? conta.AGN_CODIGO : conta.AGENCIA_XML;
        numero = conta.CCBCO_NUMERO;
        digito = conta.CCBCO_DIG;
    }
    if (!digito.isEmpty())
        numero += QStringLiteral("-") + digito;
    return juntar({conta.BCO_CODIGO, agencia, numero, conta.CCBCO_TIPO});
}

QString PessoaLinha(const TLinhaContaCorrente& l)
{
    return FormatarCnpjCpf(l.CG_IDENTIFICACAO);
}

// Picks by position from a dotted code of 23 characters, dropping the dot at position 13 and all
// that follows position 17: "1.7.1.8.01.2.1.03.04.05" gives "1.7.1.8.01.21.03".
QString ReceitaCurta(const QString& b)
{
    return caracteres(b, 1, 11) + caractere(b, 12) + caractere(b, 14) + QStringLiteral(".") + caracteres(b, 16, 17);
}

// Keeps all ten groups of the same dotted layout. The dots from position 13 on are written here
// rather than copied.
QString ReceitaLonga(const QString& b)
{
    return caracteres(b, 1, 11) + caractere(b, 12) + QStringLiteral(".") + caractere(b, 14) + QStringLiteral(".")
           + caracteres(b, 16, 17) + QStringLiteral(".") + caracteres(b, 19, 20) + QStringLiteral(".") + caracteres(b, 22, 23);
}

// The month is padded first, so "3" and "03" both give "02". A text that is not a month from 1 to
// 12 gives an empty text.
QString BimestreDoMes(const QString& mes)
{
    static const QHash<QString, QString> bimestres
        = {{QStringLiteral("01"), QStringLiteral("01")}, {QStringLiteral("02"), QStringLiteral("01")},
           {QStringLiteral("03"), QStringLiteral("02")}, {QStringLiteral("04"), QStringLiteral("02")},
           {QStringLiteral("05"), QStringLiteral("03")}, {QStringLiteral("06"), QStringLiteral("03")},
           {QStringLiteral("07"), QStringLiteral("04")}, {QStringLiteral("08"), QStringLiteral("04")},
           {QStringLiteral("09"), QStringLiteral("05")}, {QStringLiteral("10"), QStringLiteral("05")},
           {QStringLiteral("11"), QStringLiteral("06")}, {QStringLiteral("12"), QStringLiteral("06")}};
    return bimestres.value(ZerosAEsquerda(mes, 2));
}

// Brings an act number to five digits, a slash and a four-digit year. The flag may be null; it
// starts false and turns true only at the end, so each early return reports a failure along with
// the zeroed text.
QString FormatarNumeroAno(const QString& texto, bool* valido)
{
    const QString zerado = QStringLiteral("00000/0000");
    if (valido)
        *valido = false;
    // Being 1-based, p is also the 0-based index of the character after the slash, which is how
    // the year is cut below.
    const int p = int(texto.lastIndexOf(u'/')) + 1; // 1-based, 0 without "/"
    if (p == 0)
        return zerado;
    // A text of 11 characters loses its first one: "012345/2019" has p = 7, and characters 2 to 7
    // are "12345/", whose slash goes with the non-digits. A shorter "123/2019" has p = 4 and gives
    // "123", then "00123/2019".
    const QString parteNumero = texto.size() == 11 ? caracteres(texto, 2, p) : caracteres(texto, 1, p - 1);
    const QString digitosNumero = ApenasDigitos(parteNumero);
    const QString digitosAno = ApenasDigitos(texto.mid(p, 4));
    bool okNumero = false, okAno = false;
    const qint64 numero = digitosNumero.toLongLong(&okNumero);
    const qint64 ano = digitosAno.toLongLong(&okAno);
    // The conversion fails on a part left without digits and on a number too large for 64 bits.
    if (!okNumero || !okAno)
        return zerado;
    if (valido)
        *valido = true;
    // Going through a number drops extra leading zeros. The padding never cuts, so a number of six
    // digits stays whole and makes the text longer.
    return QString::number(numero).rightJustified(5, u'0') + QStringLiteral("/")
           + QString::number(ano).rightJustified(4, u'0');
}

// Keeps "10", "11" and "12" whole and reduces the rest to a first digit from 1 to 9: "13" gives
// "1", while "" and "0" give "0".
QString MapearTipoAlteracaoT1(const QString& tipo)
{
    if (tipo == QLatin1String("10") || tipo == QLatin1String("11") || tipo == QLatin1String("12"))
        return tipo;
    // An empty text has no first character to read; the null QChar falls outside the range below
    // and ends as "0".
    const QChar p = tipo.isEmpty() ? QChar() : tipo.at(0);
    return (p >= u'1' && p <= u'9') ? QString(p) : QStringLiteral("0");
}

QString MapearTipoAlteracao(TMapeamentoTipoAlteracao mapeamento, const QString& tipo)
{
    return mapeamento == TMapeamentoTipoAlteracao::AteDoze ? MapearTipoAlteracaoT1(tipo) : MapearTipoAlteracaoT2(tipo);
}

// Differs from MapearTipoAlteracaoT1 in that only "10" stays whole: "11" and "12" both give "1"
// here.
QString MapearTipoAlteracaoT2(const QString& tipo)
{
    if (tipo == QLatin1String("10"))
        return tipo;
    const QChar p = tipo.isEmpty() ? QChar() : tipo.at(0);
    return (p >= u'1' && p <= u'9') ? QString(p) : QStringLiteral("0");
}
