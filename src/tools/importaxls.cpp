/*
 * Copies spreadsheet rows into packet tables, driven by descriptions of each table's fields,
 * widths and source columns. TabelaDoAlvo picks the description for a target, and ImportarTabela
 * fills a packet from the sheet and saves it. CriarTabelaUnificada then joins the _2017 and _2021
 * files of a destination target; the second is the one ImportarTabela writes, so the import comes
 * first. Both build the whole packet before saving, so an exception while reading leaves the
 * existing file alone.
 */
#include "tools/importaxls.h"

#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"

#include <QDir>

namespace orvek::tools {

namespace {

// Derives the names from one base: DESTINACAO_RECURSO gives the title DESTINACAO_RECURSO_2021,
// that name with .XML as its file, and DESTINACAO_RECURSO.XML as the merged one. The destination
// sheets share a layout: year, code, description and, when tipo is set, a type in column 4.
TabelaReferencia Destinacao(const char* alvo, const char* base, const char* prefixo, int largura, int zeros, bool tipo)
{
    TabelaReferencia t;
    t.alvo = QString::fromLatin1(alvo);
    t.titulo = QString::fromLatin1(base) + QStringLiteral("_2021");
    t.arquivo = t.titulo + QStringLiteral(".XML");
    t.unificado = QString::fromLatin1(base) + QStringLiteral(".XML");
    t.masculino = QStringLiteral("da");
    const QString p = QString::fromLatin1(prefixo);
    t.campos = {{QStringLiteral("EXERCICIO"), 4, 1},
                {p + QStringLiteral("_CODIGO"), largura, 2, zeros},
                {p + QStringLiteral("_DESCRICAO"), 250, 3}};
    if (tipo)
        t.campos.append({p + QStringLiteral("_TIPO"), 1, 4});
    // The code's column: the first row without a code ends the import.
    t.chave = 2;
    t.codigo = p + QStringLiteral("_CODIGO");
    t.descricao = p + QStringLiteral("_DESCRICAO");
    return t;
}

const QList<TabelaReferencia>& Tabelas()
{
    // Built on the first call and kept until the program ends, so the references and pointers
    // handed out by TabelaDoAlvo stay valid.
    static const QList<TabelaReferencia> t = [] {
        QList<TabelaReferencia> r;
        r << Destinacao("DESTINACAO_RECURSO_2021.xlsx", "DESTINACAO_RECURSO", "DESTREC", 6, 6, false);
        r << Destinacao("DESTINACAO_RECURSO_IDUSO_2021.xlsx", "DESTINACAO_RECURSO_IDUSO", "DRIDS", 1, 0, false);
        r << Destinacao("DESTINACAO_RECURSO_GRUPO_2021.xlsx", "DESTINACAO_RECURSO_GRUPO", "DRGRP", 1, 0, false);
        r << Destinacao("DESTINACAO_RECURSO_ESPECIFIC_2021.xlsx", "DESTINACAO_RECURSO_ESPECIFIC", "DRESP", 2, 2, true);
        // Not in the list but accepted when typed; no merged table.
        TabelaReferencia e = Destinacao("ESPECIFICACAO_RECURSO_2021.xlsx", "ESPECIFICACAO_RECURSO", "DRESP", 2, 2, true);
        e.unificado.clear();
        r << e;
        TabelaReferencia rec;
        rec.alvo = QStringLiteral("ESPECIFICACAO_RECEITA_2026.xlsx");
        rec.titulo = QStringLiteral("ESPECIFICACAO_RECEITA_2026");
        rec.arquivo = QStringLiteral("ESPECIFICACAO_RECEITA_2026.XML");
        rec.masculino = QStringLiteral("da");
        // Fields stand in the packet's order, each with its sheet column as the third value. The
        // two with column 0 exist in the table but are not filled from the sheet.
        rec.campos = {{QStringLiteral("ECTCE_CODIGO"), 11, 0},       {QStringLiteral("ESPRC_CODIGO"), 25, 2},
                      {QStringLiteral("ESPRC_TIPO_CONTA"), 1, 3},    {QStringLiteral("ESPRC_CONTA_PAI"), 15, 0},
                      {QStringLiteral("ESPRC_DESCRICAO"), 250, 5},   {QStringLiteral("ECTCE_EXERCICIO"), 4, 6},
                      {QStringLiteral("ESPRC_CONTA_PAI_02"), 25, 7}, {QStringLiteral("ESPRC_TIPO_PERM_DEDUCAO"), 1, 8},
                      {QStringLiteral("ESPRC_FONTE"), 15, 9},        {QStringLiteral("ESPRC_OBSERVACAO"), 250, 10}};
        rec.chave = 2;
        rec.codigo = QStringLiteral("ESPRC_CODIGO");
        rec.descricao = QStringLiteral("ESPRC_DESCRICAO");
        r << rec;
        // Must stay the last entry, because TabelaDoAlvo falls back to the end of the list.
        TabelaReferencia pl;
        pl.alvo = QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.xlsx");
        pl.titulo = QStringLiteral("ELENCO DE DADIRE");
        pl.arquivo = QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.XML");
        pl.masculino = QStringLiteral("do");
        pl.campos = {{QStringLiteral("ECTCE_CODIGO"), 16, 1},
                     {QStringLiteral("ECTCE_DESCRICAO"), 255, 5},
                     {QStringLiteral("ECTCE_COD_CONTA_CORRENTE"), 5, 12},
                     {QStringLiteral("ECTCE_TIPO_CONTA"), 5, 3},
                     {QStringLiteral("ECTCE_TIPO_SALDO"), 16, 6},
                     {QStringLiteral("ECTCE_ESCRITURACAO"), 5, 11},
                     {QStringLiteral("ECTCE_FUNCAO"), 255, 13},
                     {QStringLiteral("ECTCE_CONTA_REDUTORA"), 255, 4},
                     {QStringLiteral("ECTCE_INDIC_CALCULO_FINANC"), 1, 9},
                     {QStringLiteral("ECTCE_PAI"), 16, 7},
                     {QStringLiteral("TENC_DESCRICAO"), 16, 2}};
        pl.chave = 1;
        pl.codigo = QStringLiteral("ECTCE_CODIGO");
        pl.descricao = QStringLiteral("ECTCE_DESCRICAO");
        r << pl;
        return r;
    }();
    return t;
}

// Every field is text, codes included, which keeps leading zeros. The packet's fields follow the
// order of t.campos, so one index serves for both.
DataPacket TabelaVazia(const TabelaReferencia& t)
{
    QList<PacketField> campos;
    for (const CampoTabela& c : t.campos)
        campos.append(PacketField(c.nome, PacketFieldType::String, c.largura));
    return DataPacket(campos);
}

// Pads first and cuts afterwards. With zeros and largura both 6, "1500" becomes "001500" and
// "15000001" becomes "150000".
QString Ajusta(const CampoTabela& c, QString v)
{
    if (c.zeros > 0 && v.size() < c.zeros)
        v = v.rightJustified(c.zeros, QLatin1Char('0'));
    return v.left(c.largura);
}

} // namespace

// The order is relied upon: CriarTabelaUnificada takes the first four as the destination targets.
// Each name must equal an alvo in Tabelas, or TabelaDoAlvo would answer with its fallback.
QStringList AlvosImportacao()
{
    return {QStringLiteral("DESTINACAO_RECURSO_2021.xlsx"),       QStringLiteral("DESTINACAO_RECURSO_IDUSO_2021.xlsx"),
            QStringLiteral("DESTINACAO_RECURSO_GRUPO_2021.xlsx"), QStringLiteral("DESTINACAO_RECURSO_ESPECIFIC_2021.xlsx"),
            QStringLiteral("ESPECIFICACAO_RECEITA_2026.xlsx"),    QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.xlsx")};
}

const TabelaReferencia& TabelaDoAlvo(const QString& alvo)
{
    // The comparison is exact, letter case included.
    for (const TabelaReferencia& t : Tabelas())
        if (t.alvo == alvo)
            return t;
    return Tabelas().last();
}

int ImportarTabela(const Planilha& planilha, const TabelaReferencia& tabela, const QString& pasta,
                   const ProgressoImportacao& progresso)
{
    if (progresso.status)
        progresso.status(QStringLiteral("Inicio ") + tabela.masculino + QLatin1Char(' ') + tabela.titulo);
    DataPacket p = TabelaVazia(tabela);
    const int usadas = planilha.linhasUsadas();
    const int codigo = p.fieldIndex(tabela.codigo);
    const int descricao = p.fieldIndex(tabela.descricao);
    // Row 1 is skipped. The key test below usually ends the loop earlier; if row 2 already has no
    // key, a table without rows is saved and 0 returned.
    for (int linha = 2; linha <= usadas + 1; ++linha) {
        if (planilha.texto(linha, tabela.chave).trimmed().isEmpty()) {
            // An empty text tells the caller that the rows have ended. Each callback is tested
            // before use, since calling an empty std::function throws.
            if (progresso.linha)
                progresso.linha(QString());
            break;
        }
        const int r = p.appendRow();
        for (int c = 0; c < tabela.campos.size(); ++c) {
            const CampoTabela& campo = tabela.campos.at(c);
            if (campo.coluna <= 0)
                continue;
            const QString v = planilha.texto(linha, campo.coluna);
            // An empty cell is left unset. Passing it through Ajusta would turn it into "000000"
            // in a field padded to six.
            if (!v.isEmpty())
                p.setValue(r, c, Ajusta(campo, v));
        }
        // Read back from the packet, so the line shows the code as stored, already padded and cut.
        if (progresso.linha)
            progresso.linha(p.value(r, codigo).toString() + QStringLiteral(" - ") + p.value(r, descricao).toString());
        // With 10 used rows, sheet row 2 reports 1 of 11 and row 11 reports 10 of 11.
        if (progresso.barra)
            progresso.barra(linha - 1, usadas + 1);
    }
    // The older table goes only now, replaced by the complete one.
    savePacketFile(p, QDir(pasta).filePath(tabela.arquivo), PacketForm::Plain);
    // Comes after the save, so a failed write never announces the end.
    if (progresso.status)
        progresso.status(QStringLiteral("Fim ") + tabela.masculino + QLatin1Char(' ') + tabela.titulo);
    return p.rowCount();
}

bool CriarTabelaUnificada(const QString& alvo, const QString& pasta, const ProgressoImportacao& progresso)
{
    const TabelaReferencia* t = nullptr;
    // Only the first four targets have merged tables; any other text leaves t null and the
    // function returns false before touching a file.
    for (const QString& a : AlvosImportacao().mid(0, 4))
        if (a == alvo)
            t = &TabelaDoAlvo(a);
    if (!t)
        return false;
    if (progresso.status)
        progresso.status(QStringLiteral("INICIO DA ") + t->unificado);
    DataPacket unificado = TabelaVazia(*t);
    // Drops the ".XML" so the year can go before it: DESTINACAO_RECURSO.XML leads to
    // DESTINACAO_RECURSO_2017.XML.
    const QString base = t->unificado.chopped(4);
    // The 2017 rows go first and nothing is compared between the sources: 3 rows and 5 rows give
    // 8, even where a code repeats.
    for (const char* ano : {"_2017", "_2021"}) {
        const DataPacket fonte = loadPacketFile(QDir(pasta).filePath(base + QLatin1String(ano) + QStringLiteral(".XML")));
        for (int r = 0; r < fonte.rowCount(); ++r) {
            const int n = unificado.appendRow();
            for (int c = 0; c < t->campos.size(); ++c) {
                // Fields are matched by name, because a source may order them differently or lack
                // some. A field missing there stays unset, and one unknown to the description is
                // dropped.
                const int f = fonte.fieldIndex(t->campos.at(c).nome);
                if (f >= 0 && !fonte.value(r, f).isNull())
                    unificado.setValue(n, c, fonte.value(r, f).toString().left(t->campos.at(c).largura));
            }
        }
    }
    // Both sources are loaded by now, so a missing one throws before the merged file is touched.
    savePacketFile(unificado, QDir(pasta).filePath(t->unificado), PacketForm::Plain);
    return true;
}

} // namespace orvek::tools
