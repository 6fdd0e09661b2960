// The reference-table importer: a workbook written here with libxlsxwriter and a small .xls
// kept in testdata, read through the two readers; padding, cuts, the empty key that ends the
// rows, a failed import that keeps the older table, and the merged destination tables.
#include "tools/importaxls.h"
#include "support/caminhosteste.h"

#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_importaxls {

using namespace orvek::tools;

namespace {

QString Fixture(const char* nome)
{
    return ORVEK_FONTE("/src/tools/testdata/importaxls/") + QLatin1String(nome);
}

// A non-null texto makes a string cell and numero is then ignored; nullptr makes a numeric cell.
// So {1, 1, nullptr, 15} stores the number 15, and the tests can see the importer turn numbers
// into padded text.
struct Celula
{
    int linha, coluna; // from 0, as the writer counts
    const char* texto;
    double numero;
};

// The workbook is complete on disk once workbook_close succeeds, which also frees it, so the path
// can be opened after this returns. A failed ASSERT leaves this helper alone, not the test that
// called it.
void EscreveXlsx(const QString& caminho, std::initializer_list<Celula> celulas)
{
    const QByteArray nome = QFile::encodeName(caminho);
    lxw_workbook* wb = workbook_new(nome.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (const Celula& c : celulas) {
        if (c.texto)
            worksheet_write_string(ws, lxw_row_t(c.linha), lxw_col_t(c.coluna), c.texto, nullptr);
        else
            worksheet_write_number(ws, lxw_row_t(c.linha), lxw_col_t(c.coluna), c.numero, nullptr);
    }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// A null value reads as an empty string here, so a test that must tell the two apart also asks
// isNull.
QStringList Coluna(const DataPacket& p, const char* campo)
{
    QStringList r;
    for (int i = 0; i < p.rowCount(); ++i)
        r << p.value(i, QString::fromLatin1(campo)).toString();
    return r;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A sheet whose third row cannot be read.
class PlanilhaQuebrada : public Planilha
{
public:
    int linhasUsadas() const override { return 5; }
    QString texto(int linha, int coluna) const override
    {
        if (linha >= 3)
            throw ErroPlanilha(QStringLiteral("célula ilegível"));
        // No readable cell is empty, so the empty key that ends the rows cannot stop the import
        // before it reaches the failing row.
        return coluna == 2 ? QStringLiteral("1") : QStringLiteral("X");
    }
};

} // namespace

// Whole numbers come out without a fraction and the others with a decimal comma. 0.1 has no exact
// binary form, so the last case also checks that no stray digits follow the 1.
TEST(Planilha, NumbersAsTheTablesKeepThem)
{
    EXPECT_EQ(NumeroComoTexto(2021), QStringLiteral("2021"));
    EXPECT_EQ(NumeroComoTexto(15.0), QStringLiteral("15"));
    EXPECT_EQ(NumeroComoTexto(-3), QStringLiteral("-3"));
    EXPECT_EQ(NumeroComoTexto(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(NumeroComoTexto(0.1), QStringLiteral("0,1"));
}

TEST(ImportaXls, AnXlsxDestinationTablePaddedCutAndEndedByAnEmptyKey)
{
    QTemporaryDir d;
    const QString xlsx = d.filePath(QStringLiteral("DESTINACAO_RECURSO_2021.xlsx"));
    // Longer than the 250 characters of the description field, so the cut shows in the result.
    const std::string longa(300, 'a');
    EscreveXlsx(xlsx, {{0, 0, "EXERCICIO", 0},
                       {0, 1, "CODIGO", 0},
                       {0, 2, "DESCRICAO", 0},
                       {1, 0, nullptr, 2021},
                       {1, 1, nullptr, 15},
                       {1, 2, "Recursos não vinculados", 0},
                       {2, 0, nullptr, 2021},
                       {2, 1, nullptr, 7},
                       {2, 2, longa.c_str(), 0},
                       {3, 0, nullptr, 2021},
                       {3, 1, "   ", 0},
                       // after the gap: not read
                       {4, 0, nullptr, 2021},
                       {4, 1, nullptr, 99}});
    const auto planilha = Planilha::Abrir(xlsx);
    // Five counts the header and the row beyond the gap. The import below still returns 2, because
    // the three blanks in the fourth row count as an empty key and end the rows there.
    EXPECT_EQ(planilha->linhasUsadas(), 5);
    QStringList status, linhas;
    ProgressoImportacao p;
    p.status = [&status](const QString& s) { status << s; };
    p.linha = [&linhas](const QString& s) { linhas << s; };
    EXPECT_EQ(ImportarTabela(*planilha, TabelaDoAlvo(QStringLiteral("DESTINACAO_RECURSO_2021.xlsx")), d.path(), p), 2);
    EXPECT_EQ(status, (QStringList{"Inicio da DESTINACAO_RECURSO_2021", "Fim da DESTINACAO_RECURSO_2021"}));
    // The number 15 is filled with zeros to the six characters of DESTREC_CODIGO before it is
    // joined to the description.
    EXPECT_EQ(linhas.first(), QStringLiteral("000015 - Recursos não vinculados"));
    // The last call passes an empty text, after the lines of the records.
    EXPECT_TRUE(linhas.last().isEmpty());

    const QString saida = d.filePath(QStringLiteral("DESTINACAO_RECURSO_2021.XML"));
    const DataPacket t = loadPacketFile(saida);
    // Fatal on purpose: the checks below read the fields by position.
    ASSERT_EQ(t.fieldCount(), 3);
    EXPECT_EQ(t.field(1).name, QStringLiteral("DESTREC_CODIGO"));
    EXPECT_EQ(t.field(1).width, 6);
    EXPECT_EQ(t.field(2).width, 250);
    EXPECT_EQ(Coluna(t, "EXERCICIO"), (QStringList{"2021", "2021"}));
    EXPECT_EQ(Coluna(t, "DESTREC_CODIGO"), (QStringList{"000015", "000007"}));
    EXPECT_EQ(Coluna(t, "DESTREC_DESCRICAO").last(), QString(250, QLatin1Char('a')));
    // The plain packet form the court program reads: no encoding declared, text in Windows-1252.
    const QByteArray bytes = Le(saida);
    EXPECT_FALSE(bytes.contains("encoding="));
    // In Windows-1252 ã is the single byte E3, where UTF-8 would hold C3 A3. The escape ends
    // before the o, which is not a hexadecimal digit.
    EXPECT_TRUE(bytes.contains("Recursos n\xE3o vinculados"));

    // The same code as an identifier of use keeps one character.
    EXPECT_EQ(ImportarTabela(*planilha, TabelaDoAlvo(QStringLiteral("DESTINACAO_RECURSO_IDUSO_2021.xlsx")), d.path()), 2);
    // The field is one character wide and the cut keeps the start of the code: 15 becomes 1, while
    // 7 already fits.
    EXPECT_EQ(Coluna(loadPacketFile(d.filePath(QStringLiteral("DESTINACAO_RECURSO_IDUSO_2021.XML"))), "DRIDS_CODIGO"),
              (QStringList{"1", "7"}));
}

TEST(ImportaXls, AnOldXlsDestinationDetailTable)
{
    QTemporaryDir d;
    const auto planilha = Planilha::Abrir(Fixture("especificacao.xls"));
    EXPECT_EQ(planilha->linhasUsadas(), 4);
    EXPECT_EQ(planilha->texto(2, 3), QStringLiteral("Recursos não vinculados de impostos"));
    EXPECT_EQ(planilha->texto(4, 2), QStringLiteral("2,5"));
    // Three records from four used rows: the header is not counted.
    EXPECT_EQ(ImportarTabela(*planilha, TabelaDoAlvo(QStringLiteral("DESTINACAO_RECURSO_ESPECIFIC_2021.xlsx")), d.path()), 3);
    const DataPacket t = loadPacketFile(d.filePath(QStringLiteral("DESTINACAO_RECURSO_ESPECIFIC_2021.XML")));
    // The third key reads 2,5 and is cut to two characters, which leaves the digit and its comma.
    EXPECT_EQ(Coluna(t, "DRESP_CODIGO"), (QStringList{"07", "15", "2,"}));
    EXPECT_EQ(Coluna(t, "DRESP_TIPO"), (QStringList{"L", "V", ""}));
    // An empty cell is stored as null, a difference that the string comparison above cannot show.
    EXPECT_TRUE(t.isNull(2, QStringLiteral("DRESP_TIPO")));
    EXPECT_EQ(Coluna(t, "DRESP_DESCRICAO").at(1), QStringLiteral("Transferências do FUNDEB"));
}

TEST(ImportaXls, EveryOtherTargetIsTheChartAndAHeaderOnlySheetAnEmptyTable)
{
    QTemporaryDir d;
    const QString xlsx = d.filePath(QStringLiteral("plano.xlsx"));
    EscreveXlsx(xlsx, {{0, 0, "CODIGO", 0}, {0, 4, "DESCRICAO", 0}});
    // An empty target names none of the special tables, so the chart is returned. The output name
    // comes from the table and not from the workbook, which is called plano.xlsx here.
    const TabelaReferencia& t = TabelaDoAlvo(QString());
    EXPECT_EQ(t.arquivo, QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.XML"));
    QStringList status;
    ProgressoImportacao p;
    p.status = [&status](const QString& s) { status << s; };
    EXPECT_EQ(ImportarTabela(*Planilha::Abrir(xlsx), t, d.path(), p), 0);
    EXPECT_EQ(status, (QStringList{"Inicio do ELENCO DE DADIRE", "Fim do ELENCO DE DADIRE"}));
    const DataPacket plano = loadPacketFile(d.filePath(t.arquivo));
    // No record, yet the file is written with its eleven fields, so a reader still finds a
    // well-formed table.
    EXPECT_EQ(plano.rowCount(), 0);
    EXPECT_EQ(plano.fieldCount(), 11);
    EXPECT_EQ(plano.field(10).name, QStringLiteral("TENC_DESCRICAO"));
}

TEST(ImportaXls, AFailedImportKeepsTheOlderTable)
{
    QTemporaryDir d;
    const TabelaReferencia& t = TabelaDoAlvo(QStringLiteral("ESPECIFICACAO_RECEITA_2026.xlsx"));
    const QString saida = d.filePath(t.arquivo);
    QFile antigo(saida);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    // The content need not be a usable table, since the test compares raw bytes before and after.
    antigo.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">antiga</DATAPACKET>");
    // Closing flushes the buffer; without it the bytes read into antes could be incomplete.
    antigo.close();
    const QByteArray antes = Le(saida);
    PlanilhaQuebrada quebrada;
    EXPECT_THROW(ImportarTabela(quebrada, t, d.path()), ErroPlanilha);
    EXPECT_EQ(Le(saida), antes);
    // A count of one shows that the failed import left no partial or temporary file beside the old
    // table.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 1);

    // Not a workbook at all.
    try {
        // The message is checked as well as the type, hence a try block and not EXPECT_THROW. If
        // Abrir returns normally, ADD_FAILURE marks the test as failed.
        Planilha::Abrir(saida);
        ADD_FAILURE();
    } catch (const ErroPlanilha& e) {
        EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("não é uma planilha do Excel (.xlsx ou .xls).")));
    }
}

TEST(ImportaXls, TheMergedDestinationTableHoldsBothYears)
{
    QTemporaryDir d;
    const TabelaReferencia& t = TabelaDoAlvo(QStringLiteral("DESTINACAO_RECURSO_GRUPO_2021.xlsx"));
    // Writes one source table per year with a single record in each. The codes differ, so the
    // merged table shows which year each record came from and that 2017 precedes 2021.
    for (const auto& [ano, codigo] : {std::pair{"2017", "1"}, std::pair{"2021", "2"}}) {
        DataPacket p({PacketField(QStringLiteral("EXERCICIO"), PacketFieldType::String, 4),
                      PacketField(QStringLiteral("DRGRP_CODIGO"), PacketFieldType::String, 1),
                      PacketField(QStringLiteral("DRGRP_DESCRICAO"), PacketFieldType::String, 250)});
        const int r = p.appendRow();
        p.setValue(r, 0, QString::fromLatin1(ano));
        p.setValue(r, 1, QString::fromLatin1(codigo));
        p.setValue(r, 2, QString(QStringLiteral("Grupo ") + QString::fromLatin1(codigo)));
        savePacketFile(p,
                       d.filePath(QStringLiteral("DESTINACAO_RECURSO_GRUPO_") + QLatin1String(ano) + QStringLiteral(".XML")),
                       PacketForm::Plain);
    }
    QStringList status;
    ProgressoImportacao p;
    p.status = [&status](const QString& s) { status << s; };
    ASSERT_TRUE(CriarTabelaUnificada(t.alvo, d.path(), p));
    EXPECT_EQ(status, QStringList{"INICIO DA DESTINACAO_RECURSO_GRUPO.XML"});
    const DataPacket u = loadPacketFile(d.filePath(QStringLiteral("DESTINACAO_RECURSO_GRUPO.XML")));
    EXPECT_EQ(Coluna(u, "EXERCICIO"), (QStringList{"2017", "2021"}));
    EXPECT_EQ(Coluna(u, "DRGRP_DESCRICAO"), (QStringList{"Grupo 1", "Grupo 2"}));

    // Not a destination target: nothing written.
    EXPECT_FALSE(CriarTabelaUnificada(QStringLiteral("ESPECIFICACAO_RECEITA_2026.xlsx"), d.path()));
    // The two yearly sources and the merged table; the refused target added nothing.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 3);
    // A missing source year is an error.
    EXPECT_ANY_THROW(CriarTabelaUnificada(QStringLiteral("DESTINACAO_RECURSO_2021.xlsx"), d.path()));
}

} // namespace teste_importaxls
