// The PPA execution of April, August and December (PPA_EXECUCAO), read from the
// exchange file the PPA execution screen writes in the data folder
// (PPAExecucao.XML).
#include "generation/escritores/planoestrategico_comum.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"
#include "generation/framework/exportaranexo.h"

#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "app/shared/pastas.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <QFileInfo>
#include <QHash>

#include <exception>

namespace planoestrategico {

namespace {

QString pastaDados(const TServicosEscrita& m)
{
    QString dados = m.Ambiente().pastaDados;
    if (dados.isEmpty()) {
        try {
            dados = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível localizar a pasta de dados, onde fica o arquivo do PPA "
                                             "Execução (PPAExecucao.XML): %1")
                                  .arg(QString::fromStdString(e.what())));
        }
    }
    return dados;
}

// The court numbers of the partition's projects by their code, read once (the
// first row of a code, as the screen keyed it).
QHash<QString, QString> numerosProjetos(TServicosEscrita& m)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT P.PROJATIV, ") + NumeroAcaoTce(QStringLiteral("P"))
                                 + QStringLiteral(" FROM TABPROJATIV P WHERE P.PROJATIV IS NOT NULL")
                                 + m.Rodada().FiltraDB(QStringLiteral("P")) + QStringLiteral(" ORDER BY P.PK_TABPROJATIV"),
                             {});
    QHash<QString, QString> numeros;
    for (const QVariantList& linha : r.linhas) {
        const QString codigo = TextoDoValor(linha.value(0)).trimmed();
        if (!numeros.contains(codigo))
            numeros.insert(codigo, TextoDoValor(linha.value(1)).trimmed());
    }
    return numeros;
}

QString textoPacote(const DataPacket& p, int linha, const QString& campo)
{
    const QVariant valor = p.value(linha, campo);
    if (valor.isNull())
        return QString();
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'f', 6);
    return valor.toString().trimmed();
}

TSeguimentoArquivo escreverPpaExecucao(const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida)
{
    const QString mes = m.Rodada().mesTexto.trimmed();
    static const QStringList mesesExecucao = {QStringLiteral("04"), QStringLiteral("08"), QStringLiteral("12")};
    // The court takes the execution only for April, August and December: in
    // another month no file is written, not even an empty one when files
    // without records are asked for, and none of an earlier run is left. An
    // exchange file missing or unreadable in those months is the run's error
    // and leaves no file either: an empty one would tell the court the plan
    // had no execution in the period.
    if (!cargaMensal(m.Rodada()) || !mesesExecucao.contains(mes))
        return TSeguimentoArquivo::SemLugar;
    const QString arquivo = CaminhoNaPasta(pastaDados(m), QStringLiteral("PPAExecucao.XML"));
    if (!QFileInfo(arquivo).isFile()) {
        RegistrarAchado(m, AchadosPlano(), QStringLiteral("PPA_EXECUCAO.00001"),
                        QStringLiteral("Não foi encontrado o PPA Execução cadastrado neste Periodo."), 0);
        return TSeguimentoArquivo::Descartar;
    }
    DataPacket troca;
    try {
        troca = loadPacketFile(arquivo);
        for (const char* campo : {"Empresa", "FN_Codigo", "SFN_Codigo", "PRG_Codigo", "PRAT_Numero", "PPA_Exercicio",
                                  "PPA_Competencia", "PPAEX_PercMetaFinanceira", "PPAEX_PercMetaFisica"})
            troca.requireField(QString::fromLatin1(campo));
    } catch (const std::exception& e) {
        RegistrarAchado(m, AchadosPlano(), QStringLiteral("PPA_EXECUCAO.00002"),
                        QStringLiteral("O arquivo do PPA Execução não pôde ser lido: ") + QString::fromUtf8(e.what()), 0);
        return TSeguimentoArquivo::Descartar;
    }
    const QString entidade = m.Rodada().entidadeTexto.trimmed();
    const bool todas = entidade == QLatin1String("0");
    // The exchange row keeps the accounting code: the court number is the run's
    // option on it where the year says so, else the project's own court number.
    const bool pelaOpcao = m.Politica().projetoAtividadePelaOpcao;
    const QHash<QString, QString> projetos = pelaOpcao ? QHash<QString, QString>() : numerosProjetos(m);
    for (int i = 0; i < troca.rowCount(); ++i) {
        if (!todas && textoPacote(troca, i, QStringLiteral("Empresa")).toLongLong() != entidade.toLongLong())
            continue;
        if (textoPacote(troca, i, QStringLiteral("PPA_Competencia")) != mes)
            continue;
        const QString projeto = textoPacote(troca, i, QStringLiteral("PRAT_Numero"));
        QString numero;
        if (!projeto.isEmpty())
            numero = pelaOpcao ? ProjetoAtividadePelaOpcao(projeto, SimNao(m.Rodada().zeroADireitaNoProjetoAtividade))
                               : projetos.value(projeto);
        preencher(saida,
                  {{"FN_Codigo", textoPacote(troca, i, QStringLiteral("FN_Codigo"))},
                   {"SFN_Codigo", textoPacote(troca, i, QStringLiteral("SFN_Codigo"))},
                   {"PRG_Codigo", textoPacote(troca, i, QStringLiteral("PRG_Codigo"))},
                   {"PRAT_Numero", numero},
                   {"PPA_Exercicio", textoPacote(troca, i, QStringLiteral("PPA_Exercicio"))},
                   {"PPAEX_Competencia", QString::number(mes.toInt())},
                   {"PPAEX_PercMetaFinanceira",
                    formatado(QStringLiteral("V"), textoPacote(troca, i, QStringLiteral("PPAEX_PercMetaFinanceira")), 2)},
                   {"PPAEX_PercMetaFisica",
                    formatado(QStringLiteral("V"), textoPacote(troca, i, QStringLiteral("PPAEX_PercMetaFisica")), 2)}});
        m.Progresso().ProcessarEventos();
    }
    return TSeguimentoArquivo::Seguir;
}

} // namespace

TDescricaoArquivo DescricaoPpaExecucao()
{
    TDescricaoArquivo d;
    d.tag = QStringLiteral("PPA_EXECUCAO");
    d.campos = LayoutPpaExecucao();
    d.antes = &escreverPpaExecucao;
    return d;
}

} // namespace planoestrategico
