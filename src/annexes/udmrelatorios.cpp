/*
 * Decides which layout a report prints with and takes new layouts in from files. The print path
 * reads the newest marked row of RB_RELATORIOS for a form and report and falls back to the
 * built-in layout when there is no row or the bytes are in a foreign form. The import path checks
 * a file first, then swaps the default mark in one save and renames the file last. Both paths trim
 * and upper-case the same two names, so a row written by the import is found by the next print.
 */
#include "annexes/udmrelatorios.h"

#include "app/relatorio/modelo.h"
#include "app/relatorio/motor.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/pastas.h"
#include "components/everror.h"
#include "platform/fb/statement.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>

using orvek::relatorio::ErroLayout;
using orvek::relatorio::TRelatorio;

// Whole days since the base date plus the elapsed part of the day: 1 January 1900 at 18:00 is 2
// days and 64800000 of 86400000 ms, so 2.75.
double DataHoraComoDias(const QDateTime& momento)
{
    const QDate base(1899, 12, 30);
    return double(base.daysTo(momento.date())) + momento.time().msecsSinceStartOfDay() / 86400000.0;
}

TdmRelatorios::TdmRelatorios(orvek::app::TFDConnection* conexao, QObject* parent) : QObject(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("dmRelatorios"));
    pastaRTM = [] { return orvek::pastas::RetornaDiretorio(QStringLiteral("RTM")); };
    registraAviso = [](const QString& texto) { qWarning().noquote() << texto; };
}

void TdmRelatorios::CarregarLayoutPadrao(const QString& FORMULARIO, TRelatorio& RELATORIO)
{
    // These two keys must be built exactly as in ImportarArquivoLayout; a difference in trimming
    // or case would make an imported layout invisible here.
    const QString form = FORMULARIO.trimmed().toUpper();
    const QString report = RELATORIO.nome().trimmed().toUpper();
    QByteArray bytes;
    QString nome;
    bool achou = false;
    m_conexao->emTrabalho([&](orvek::app::UnidadeTrabalho& u) {
        orvek::app::Comando st = u.comando(QStringLiteral("SELECT NOME, LAYOUT FROM RB_RELATORIOS WHERE PASTA = 0 AND "
                                                          "FORMULARIO = ? AND COMPONENTE = ? AND PADRAO = 'S' "
                                                          "ORDER BY MODIFICADO DESC, CODIGO DESC"));
        st.liga(0, fb::Value(form));
        st.liga(1, fb::Value(report));
        st.executa();
        // Only the first row is read, so the ORDER BY makes the choice; CODIGO settles rows with
        // the same MODIFICADO.
        if (st.proxima()) {
            achou = true;
            nome = st.valor(0).toStringOrEmpty();
            const fb::Value v = st.valor(1);
            // A null LAYOUT becomes empty bytes and goes through the same form check as stored
            // data, while a missing row is told apart by achou.
            bytes = v.isNull() ? QByteArray() : v.toBytes();
        }
    });
    if (!achou) {
        RELATORIO.restauraLayoutEmbutido();
        return;
    }
    if (!orvek::relatorio::EhLayoutProprio(bytes)) {
        // Written by another program: nothing here can read it, and with no manager to remove
        // it every print would stop; the built-in layout prints and the log keeps the fact.
        RELATORIO.restauraLayoutEmbutido();
        // One note per form and report for the life of this object; another foreign layout stored
        // later for the same pair is not logged again.
        const QString k = form + u'/' + report;
        if (!m_avisados.contains(k)) {
            m_avisados.insert(k);
            registraAviso(QStringLiteral("Layout gravado \"%1\" do relatório %2 (%3) não está no formato deste "
                                         "programa; impresso com o layout padrão.")
                              .arg(nome, report, form));
        }
        return;
    }
    try {
        RELATORIO.carregaLayout(orvek::relatorio::LayoutDeBytes(bytes));
    } catch (const ErroLayout& e) {
        throw EEvError(
            QStringLiteral("O layout gravado \"%1\" do relatório %2 é inválido: %3.").arg(nome, report, e.message()));
    }
}

void TdmRelatorios::ImportarArquivoLayout(const QString& FORMULARIO, const QString& ARQUIVO, TRelatorio& RELATORIO)
{
    const QString pasta = pastaRTM();
    // Plain concatenation, so a replacement for pastaRTM must also end its path in a separator.
    const QString caminho = pasta + ARQUIVO;
    QFile f(caminho);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw EEvError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString()));
    // Tested before readAll so that a huge file is not loaded into memory. A file one byte over
    // the limit still passes here and is left to LayoutDeBytes.
    if (f.size() > orvek::relatorio::kTamanhoMaximoLayout + 1)
        throw EEvError(QStringLiteral("O arquivo de layout %1 é inválido: o layout passa de %2 bytes.")
                           .arg(ARQUIVO)
                           .arg(orvek::relatorio::kTamanhoMaximoLayout));
    const QByteArray bytes = f.readAll();
    f.close();
    try {
        // Called only for its exception; the result is dropped. It runs before the save so that an
        // invalid file leaves the present default marked.
        orvek::relatorio::LayoutDeBytes(bytes);
    } catch (const ErroLayout& e) {
        throw EEvError(QStringLiteral("O arquivo de layout %1 é inválido: %2.").arg(ARQUIVO, e.message()));
    }

    const QString form = FORMULARIO.trimmed().toUpper();
    const QString report = RELATORIO.nome().trimmed().toUpper();
    const orvek::app::ResultadoGravacao r = orvek::app::Grava(*m_conexao, {}, {.antes = [&](orvek::app::UnidadeTrabalho& u) {
        // The UPDATE must come before the INSERT: its WHERE would also match the new row and take
        // its mark away.
        u.executa(QStringLiteral("UPDATE RB_RELATORIOS SET PADRAO = 'N' WHERE PASTA = 0 AND FORMULARIO = ? "
                                 "AND COMPONENTE = ?"),
                  {fb::Value(form), fb::Value(report)});
        u.executa(QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, MODIFICADO, LAYOUT, "
                                 "FORMULARIO, PADRAO, COMPONENTE) VALUES (0, 0, ?, 1, ?, ?, ?, 'S', ?)"),
                  {fb::Value(ARQUIVO), fb::Value(DataHoraComoDias(QDateTime::currentDateTime())), fb::Value(bytes),
                   fb::Value(form), fb::Value(report)});
        return true;
    }});
    // Grava hands the exception back in its result. Throwing it here, ahead of the rename, leaves
    // the file under its own name for another try.
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    // The layout is already stored by now, so a failed rename is only logged. QFile::rename does
    // not overwrite, so an earlier _IMPORTADO_ file of the same name also leads here, and the file
    // stays to be imported again by the next call.
    if (!QFile::rename(caminho, pasta + QStringLiteral("_IMPORTADO_") + ARQUIVO))
        registraAviso(QStringLiteral("Layout %1 importado, mas o arquivo não pôde ser renomeado.").arg(caminho));
}
