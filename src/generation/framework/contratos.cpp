#include "generation/framework/contratos.h"

#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include "generation/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QMap>

#include <memory>
#include <optional>

namespace {

const QString Zeros11 = QStringLiteral("00000000000");

// The part before the first "/" (of "0/0" when the text is blank).
QString parteAntesDaBarra(const QString& texto)
{
    const QString t = EmBranco(texto) ? QStringLiteral("0/0") : texto;
    return t.section(QLatin1Char('/'), 0, 0);
}

// A number part counts as zero when it is made of zeros only. Letters or signs in
// it make it non-zero, so a comparison never fails on them, whatever its length.
bool valorZero(const QString& parte)
{
    for (const QChar c : parte)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

QString texto(const TDmArqs& m, const QString& campo)
{
    return m.CdsGeral.PossuiCampo(campo) ? m.CdsGeral.Texto(campo) : QString();
}

// An amendment row X is in force in the reference month: launched not after it,
// closed not before it (year and month compared, as dates of the month's bounds).
QString emVigor(const QString& alias, QVariantList& parametros, int referencia)
{
    const QDate inicio(referencia / 100, referencia % 100, 1);
    parametros << inicio.addMonths(1) << inicio;
    return QStringLiteral("(%1.DTLAN < ? AND %1.DATAENCERRAMENTO >= ?)").arg(alias);
}

} // namespace

int MesReferenciaAditivos(const TDmArqs& m)
{
    const int ano = m.Ano_.trimmed().toInt();
    const int mes = m.TipoArq_ == TiposCarga::CargaInicial ? 1 : m.Mes_.trimmed().toInt();
    return ano * 100 + mes;
}

QString SqlAditivoContrato(const TDmArqs& m, QVariantList& p)
{
    const int ref = MesReferenciaAditivos(m);
    // Every sub-select keeps to the run's partition, so that another partition's
    // amendments of a contract with the same code never count.
    const QString de = QStringLiteral("FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = CT.CODIGO") + m.FiltraDB(QStringLiteral("CA"));
    const QString ultimo = QStringLiteral(" ORDER BY CA.DTLAN DESC, CA.PK_CONTRATOSADITAMENTO DESC)");
    const QString semAditivo = QStringLiteral("NOT EXISTS (SELECT 1 ") + de + QLatin1Char(')');
    QString sql = QStringLiteral("CASE WHEN ") + semAditivo
                  + QStringLiteral(" THEN '00000000000/' || CT.ANO ELSE COALESCE((SELECT FIRST 1 "
                                   "SUBSTRING(COALESCE(CA.TERMO, '') FROM 1 FOR 8) ")
                  + de + QStringLiteral(" AND ") + emVigor(QStringLiteral("CA"), p, ref) + ultimo
                  + QStringLiteral(", '') END AS CONT_NUMADITIVO, ");
    sql += QStringLiteral("(SELECT FIRST 1 COALESCE(CA.CODTCE, '') ") + de + QStringLiteral(" AND ")
           + emVigor(QStringLiteral("CA"), p, ref) + ultimo + QStringLiteral(" AS ADITIVO_XML, ");
    sql += QStringLiteral("CASE WHEN ") + semAditivo
           + QStringLiteral(" THEN '1' ELSE COALESCE((SELECT FIRST 1 CASE WHEN SUBSTRING(CA.TIPOHIST FROM 1 FOR 1) "
                            "IN ('2', '3', '4', '5', '6', '7') THEN SUBSTRING(CA.TIPOHIST FROM 1 FOR 1) ELSE '99' END ")
           + de + QStringLiteral(" AND ") + emVigor(QStringLiteral("CA"), p, ref) + ultimo
           + QStringLiteral(", '1') END AS CONT_NATUREZA, ");
    return sql;
}

QString SqlAditivoConvenio(const TDmArqs& m, QVariantList& p)
{
    const int ref = MesReferenciaAditivos(m);
    const QString de = QStringLiteral("FROM CADCONVADITAMENTO CVA WHERE CVA.CONVENIO = CV.CONVENIO") + m.FiltraDB(QStringLiteral("CVA"));
    const QString ultimo = QStringLiteral(" ORDER BY CVA.DTLAN DESC, CVA.PK_CADCONVADITAMENTO DESC)");
    // "No amendment": no amendment row with a term at all, whatever order the rows come in.
    const QString semAditivo = QStringLiteral("NOT EXISTS (SELECT 1 ") + de + QStringLiteral(" AND CVA.TERMO IS NOT NULL)");
    QString sql = QStringLiteral("CASE WHEN ") + semAditivo
                  + QStringLiteral(" THEN '00000000000/' || CV.ANO ELSE COALESCE((SELECT FIRST 1 "
                                   "SUBSTRING(CVA.TERMO FROM 1 FOR 8) ")
                  + de + QStringLiteral(" AND ") + emVigor(QStringLiteral("CVA"), p, ref) + ultimo
                  + QStringLiteral(", '00000000000/' || CV.ANO) END AS CONV_NUMADITIVO, ");
    sql += QStringLiteral("CASE WHEN ") + semAditivo
           + QStringLiteral(" THEN '1' ELSE COALESCE((SELECT FIRST 1 CASE "
                            "WHEN CVA.TIPOHIST IS NOT NULL THEN SUBSTRING(CVA.TIPOHIST FROM 1 FOR 1) "
                            "WHEN CVA.VALOR <> 0 AND CVA.DATAENCERRAMENTO > CV.DTVENC THEN '4' "
                            "WHEN CVA.VALOR = 0 AND CVA.DATAENCERRAMENTO > CV.DTVENC THEN '3' "
                            "WHEN CVA.VALOR <> 0 AND CVA.DATAENCERRAMENTO = CV.DTVENC THEN '2' "
                            "ELSE '5' END ")
           + de + QStringLiteral(" AND ") + emVigor(QStringLiteral("CVA"), p, ref) + ultimo
           + QStringLiteral(", '1') END AS CONV_NATUREZA, ");
    return sql;
}

void FormatarNumeroContrato(TDmArqs& m, const QString& natureza, bool registrar)
{
    const QString numero = texto(m, QStringLiteral("CONT_NUMERO"));
    const QString aditivo = texto(m, QStringLiteral("CONT_NUMADITIVO"));
    const QString ano = texto(m, QStringLiteral("CONT_ANO")).trimmed();
    const QString contratoXml = texto(m, QStringLiteral("CONTRATO_XML"));
    const QString aditivoXml = texto(m, QStringLiteral("ADITIVO_XML"));
    const bool numeracaoPropria = m.vsZOVEV_Contrato == QLatin1String("D");
    const QString parteNumero = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(numero)), 11);
    const QString parteAditivo = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(aditivo)), 11);
    m.VarContNumero.clear();
    m.VarContNumAdit.clear();
    const QString numeroComAno = numeracaoPropria ? ZerosAEsquerdaTexto(contratoXml, 16)
                                                  : QString(parteNumero + QLatin1Char('/') + ano);
    auto aviso = [&m](const QString& problema) {
        m.RegistrarOcorrencia(QStringLiteral("CONTRATO.ADITIVO.00001"), QStringLiteral("Natureza de Contrato"),
                              QStringLiteral("A"), m.Arq, problema,
                              QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 12 - Contratos"), m.CdsGeral.RecNo());
    };
    if (natureza.trimmed() == QLatin1String("1")) {
        if (parteNumero != Zeros11)
            m.VarContNumero = numeroComAno;
        m.VarContNumAdit = parteAditivo + QLatin1Char('/') + (ano.isEmpty() ? m.Ano_ : ano);
        return;
    }
    // A number that is not one (letters in it, or beyond the 32-bit integer the older
    // layouts read it into) is no number, where the year asks for digits.
    auto semNumero = [&m](const QString& parte) {
        if (valorZero(parte))
            return true;
        if (!m.Politica().numeroContratoSoDigitos)
            return false;
        bool ok = false;
        const qint64 valor = parte.toLongLong(&ok);
        return ApenasDigitos(parte) != parte || !ok || valor > 2147483647;
    };
    if (semNumero(parteNumero)) {
        if (registrar)
            aviso(QStringLiteral("Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado."));
        return;
    }
    m.VarContNumero = numeroComAno;
    if (semNumero(parteAditivo)) {
        if (registrar)
            aviso(QStringLiteral("Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: ")
                  + numero + QStringLiteral(") não pode ser vazio"));
        return;
    }
    if (numeracaoPropria && !EmBranco(aditivoXml))
        m.VarContNumAdit = ZerosAEsquerdaTexto(aditivoXml, 16);
    else
        m.VarContNumAdit = parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).mid(5, 2);
}

QString FormatarNumeroConvenio(TDmArqs& m, const QString& natureza, bool registrar)
{
    const QString numero = texto(m, QStringLiteral("CONV_NUMERO"));
    const QString aditivo = texto(m, QStringLiteral("CONV_NUMADITIVO"));
    const QString ano = texto(m, QStringLiteral("ANOCONVENIO")).trimmed();
    const QString parteNumero = ZerosAEsquerda(ApenasDigitos(parteAntesDaBarra(numero)), 11);
    const QString parteAditivo = ZerosAEsquerda(RemoveEspacos(parteAntesDaBarra(aditivo)), 11);
    m.VarConvNumero.clear();
    QString resultado;
    auto aviso = [&m](const QString& problema, const QString& dica) {
        m.RegistrarOcorrencia(QStringLiteral("CONVÊNIO.ADITIVO.00001"), QStringLiteral("Natureza de Convênio"),
                              QStringLiteral("A"), m.Arq, problema, dica, m.CdsGeral.RecNo());
    };
    if (natureza.trimmed() == QLatin1String("1")) {
        if (parteNumero != Zeros11)
            m.VarConvNumero = parteNumero + QLatin1Char('/') + ano;
        resultado = parteAditivo == Zeros11 ? aditivo : QString(parteAditivo + QLatin1Char('/') + ano);
        return resultado;
    }
    const QString faltaNumero =
        QStringLiteral("Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.");
    const QString faltaAditivo =
        QStringLiteral("Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: ") + numero
        + QStringLiteral(") não pode ser vazio");
    if (m.Politica().numeroContratoSoDigitos) {
        // Where the year asks for digits, a part with other characters or beyond the 32-bit
        // integer the layout reads it into is no number, as a zero one: reported, left empty.
        auto semNumero = [](const QString& parte) {
            bool ok = false;
            const qint64 valor = parte.toLongLong(&ok);
            return valorZero(parte) || ApenasDigitos(parte) != parte || !ok || valor > 2147483647;
        };
        if (semNumero(parteNumero)) {
            if (registrar)
                aviso(faltaNumero, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênios"));
            return resultado;
        }
        m.VarConvNumero = parteNumero + QLatin1Char('/') + ano;
        if (semNumero(parteAditivo)) {
            if (registrar)
                aviso(faltaAditivo, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênio"));
            return resultado;
        }
        return parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).right(2);
    }
    if (parteNumero.size() == 11) {
        m.VarConvNumero = parteNumero + QLatin1Char('/') + ano;
        if (parteAditivo.size() == 11)
            resultado = parteAditivo + QStringLiteral("/20") + ApenasDigitos(aditivo).right(2);
        else if (valorZero(parteAditivo) && registrar)
            aviso(faltaAditivo, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênio"));
    } else if (valorZero(parteNumero) && registrar) {
        aviso(faltaNumero, QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Convênios"));
    }
    return resultado;
}

QString BuscarSituacaoLicitacao(TDmArqs& m, const QVariant& chave, const QString& numero, const QString& condicaoExtra)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 MODELO_RTF.SITUACAOTCE FROM MODELO_RTF "
                       "INNER JOIN DOCUMENTOS_RTF ON DOCUMENTOS_RTF.TIPO = MODELO_RTF.CODIGO "
                       "AND DOCUMENTOS_RTF.DB = MODELO_RTF.DB "
                       "WHERE COALESCE(MODELO_RTF.SITUACAOTCE, '') <> '' AND DOCUMENTOS_RTF.NUMLIC = ? ")
            + condicaoExtra + m.FiltraDB(QStringLiteral("MODELO_RTF"))
            + QStringLiteral(" ORDER BY DOCUMENTOS_RTF.PK_DOCUMENTOS_RTF"),
        {chave});
    if (r.linhas.isEmpty()) {
        m.RegistrarOcorrencia(QStringLiteral("ACHA_SITUACAO_PUBLIC.00001"), QStringLiteral("Situação da Licitação"),
                              QStringLiteral("E"), m.Arq,
                              QStringLiteral("Situação da Licitação Nº.: \"") + numero
                                  + QStringLiteral("\" não Informado e é necessário."),
                              QStringLiteral("Complete informação em Lcto Manual > Documentos > Parametrização"),
                              m.CdsGeral.RecNo());
        return QString();
    }
    return TextoDoValor(r.linhas.first().value(0));
}

void BuscaLoteLicitacao(TDmArqs& m, const QVariant& chave, const QString& numero, const QString& lote,
                        bool semItensPorLote)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 H.LOTELIC FROM CADPROLIC H WHERE H.NUMLIC = ?") + m.FiltraDB(QStringLiteral("H"))
            + QStringLiteral(" ORDER BY H.PK_CADPROLIC"),
        {chave});
    const bool semItens = r.linhas.isEmpty();
    const qint64 loteItem = semItens ? 0 : TextoDoValor(r.linhas.first().value(0)).trimmed().toLongLong();
    if (loteItem == 0 && !(semItens && semItensPorLote)) {
        m.LOTE_NumeroLote = QStringLiteral("0");
        m.PLIC_LoteItem = QStringLiteral("2");
        return;
    }
    m.PLIC_LoteItem = QStringLiteral("1");
    // "007" is batch 7; digits beyond a 64-bit number keep their text without leading zeros.
    const auto numeroDosDigitos = [&lote] {
        QString digitos = ApenasDigitos(lote);
        while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0')))
            digitos.remove(0, 1);
        return digitos.isEmpty() ? QStringLiteral("0") : digitos;
    };
    if (m.Politica().loteSomenteDigitos) {
        m.LOTE_NumeroLote = numeroDosDigitos();
        return;
    }
    const QString dicaFim = QStringLiteral(" nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote "
                                           "(Caso não tenha lote cadastrado, será necessário cadastrar um antes)");
    auto erro = [&m](const QString& codigo, const QString& problema, const QString& dica) {
        m.RegistrarOcorrencia(codigo, QStringLiteral("Número do Lote"), QStringLiteral("E"), m.Arq, problema, dica,
                              m.CdsGeral.RecNo());
        m.LOTE_NumeroLote.clear();
    };
    bool temLetra = false;
    for (const QChar c : lote)
        temLetra = temLetra || c.isLetter();
    if (EmBranco(lote))
        erro(QStringLiteral("BuscaLoteLicitacao.00001"),
             QStringLiteral("Número do Lote da Licitação Nº.: ") + numero + QStringLiteral(" não Informado e é necessário."),
             QStringLiteral("Inclua o Lote") + dicaFim);
    else if (temLetra)
        erro(QStringLiteral("BuscaLoteLicitacao.00002"),
             QStringLiteral("Número do Lote da Licitação Nº.: ") + numero + QStringLiteral(" com caracteres inválidos."),
             QStringLiteral("Informar somente Números no Lote") + dicaFim);
    else
        m.LOTE_NumeroLote = numeroDosDigitos();
}

// ---- Contract documents ------------------------------------------------------

namespace {

const QString CodigoContador = QStringLiteral("SEQUENCIA_DOCUMENTOS.00001");
const QString CodigoNomeDocumento = QStringLiteral("SEQUENCIA_DOCUMENTOS.00002");
const QString CodigoNomeRepetido = QStringLiteral("SEQUENCIA_DOCUMENTOS.00003");
const QString DicaContador =
    QStringLiteral("Configurações > Parâmetros Gerais > Numeração sequencial dos documentos de contratos");

QString motivo(const std::exception& e)
{
    const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
    return eg ? eg->mensagem() : QString::fromUtf8(e.what());
}

// The last number of the counter rows of the exercise (the highest when the
// table keeps one row per month); nothing when there is no row. `invalido`
// gets the text of a row that is not a number.
std::optional<qint64> lerContador(TDmArqs& m, const QString& tabela, QString* invalido)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = 1 AND ANO = ? AND TABELA = ?")
            + m.FiltraDB(QStringLiteral("PR_SEQGERENCIA")),
        {m.Ano_.trimmed(), tabela});
    if (r.linhas.isEmpty())
        return std::nullopt;
    qint64 maior = 0;
    for (const QList<QVariant>& linha : r.linhas) {
        const QString t = TextoDoValor(linha.value(0)).trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (!ok || v < 0) {
            *invalido = t;
            return std::nullopt;
        }
        maior = qMax(maior, v);
    }
    return maior;
}

} // namespace

QString SequenciaDerivadaDocumento(const TDmArqs& m, const TDocumentoContrato& d)
{
    if (d.anoDocumento == m.Ano_.trimmed().right(2))
        return ZerosAEsquerda(d.numeroDocumento, 5);
    return d.anoDocumento + ZerosAEsquerda(d.numeroDocumento.mid(1, 3), 3);
}

TExportacaoDocumentos::TExportacaoDocumentos(TDmArqs& modulo, TNumeracaoDocumentos numeracao)
    : m_modulo(modulo), m_numeracao(std::move(numeracao))
{
}

void TExportacaoDocumentos::Exportar(const QList<TDocumentoContrato>& documentos)
{
    TDmArqs& m = m_modulo;
    IBaseGeracao& base = m.Base();
    if (!base.EmTransacao())
        throw ErroGeracao(QStringLiteral("Os documentos do arquivo %1 só podem ser copiados dentro de uma transação.")
                              .arg(m.ArqXML));
    if (m_numeracao.mostrarProgresso) {
        m.Progresso().LabParcial(QStringLiteral("Copiando os Contratos => ") + m.ArqXML);
        m.Progresso().ProgParcialIniciar(documentos.size() + 1);
    }

    // The stored files, read by the document's own id in the run's partition.
    struct Copia {
        TDocumentoContrato documento;
        QByteArray bytes;
        QString nome;
    };
    QList<Copia> copias;
    for (const TDocumentoContrato& d : documentos) {
        const TResultadoConsulta r = base.Consultar(
            QStringLiteral("SELECT FIRST 1 ARQDIGITAL FROM DOCUMENTOS_RTF WHERE ID_DOC = ?")
                + m.FiltraDB(QStringLiteral("DOCUMENTOS_RTF")),
            {d.idDoc});
        if (!r.linhas.isEmpty() && !r.linhas.first().value(0).isNull())
            copias.append({d, r.linhas.first().value(0).toByteArray(), QString()});
        if (m_numeracao.mostrarProgresso) {
            m.Progresso().ProcessarEventos();
            m.Progresso().ProgParcialAvancar();
        }
    }
    if (copias.isEmpty())
        return;

    std::optional<qint64> contador;
    if (!m_numeracao.tabelaContador.isEmpty()) {
        QString invalido;
        contador = lerContador(m, m_numeracao.tabelaContador, &invalido);
        if (!invalido.isNull()) {
            m.RegistrarOcorrencia(CodigoContador, QStringLiteral("Contador de Documentos"), QStringLiteral("E"), m.Arq,
                                  QStringLiteral("O último número do contador \"%1\" do exercício %2 é \"%3\", que não "
                                                 "é um número: nenhum documento do arquivo %4 foi copiado nem renomeado.")
                                      .arg(m_numeracao.tabelaContador, m.Ano_.trimmed(), invalido, m.ArqXML),
                                  DicaContador, 0);
            return;
        }
    }

    // Names first, so that a document left out takes no number.
    QList<Copia> nomeadas;
    QMap<QString, QByteArray> nomesDaRodada = m.AnexosGravados;
    for (Copia& c : copias) {
        const QString tipo = c.documento.tipoArquivo.trimmed();
        const QString provisorio = m_numeracao.prefixo + m.Ano_ + m.Mes_ + QStringLiteral("_00000.") + tipo;
        if (tipo.isEmpty() || !ProblemaNomeArquivo(provisorio).isEmpty()) {
            m.RegistrarOcorrencia(CodigoNomeDocumento, QStringLiteral("Tipo do Documento"), QStringLiteral("E"), m.Arq,
                                  QStringLiteral("O documento %1 não foi copiado: o tipo de arquivo \"%2\" não serve "
                                                 "para nome de arquivo.")
                                      .arg(TextoDoValor(c.documento.idDoc), tipo),
                                  QStringLiteral("Lcto Manual > Documentos: informe o tipo do arquivo (RTF ou PDF)"), 0);
            continue;
        }
        QString sequencia;
        if (contador) {
            *contador += 1;
            sequencia = ZerosAEsquerda(QString::number(*contador), 5);
        } else {
            sequencia = ZerosAEsquerda(m_numeracao.sequenciaDerivada(m, c.documento), 5);
        }
        c.nome = m_numeracao.prefixo + m.Ano_ + m.Mes_ + QLatin1Char('_') + sequencia + QLatin1Char('.') + tipo;
        // A name the run already gave to another file (without a counter, two documents
        // of one contract, number and type): the first keeps it, this one is not
        // written over it nor named after it.
        const QString chave = c.nome.toUpper();
        const QByteArray resumo = QCryptographicHash::hash(c.bytes, QCryptographicHash::Md5);
        const auto anterior = nomesDaRodada.constFind(chave);
        if (anterior != nomesDaRodada.constEnd() && *anterior != resumo) {
            m.RegistrarOcorrencia(
                CodigoNomeRepetido, QStringLiteral("Contador de Documentos"), QStringLiteral("E"), m.Arq,
                QStringLiteral("O documento %1 não foi copiado: o nome \"%2\" já foi dado nesta geração a outro "
                               "documento. Cadastre o contador \"%3\" do exercício %4 para que cada documento receba "
                               "o seu número.")
                    .arg(TextoDoValor(c.documento.idDoc), c.nome,
                         m_numeracao.tabelaContador.isEmpty() ? m_numeracao.prefixo : m_numeracao.tabelaContador,
                         m.Ano_.trimmed()),
                DicaContador, 0);
            continue;
        }
        nomesDaRodada.insert(chave, resumo);
        nomeadas.append(c);
    }
    if (nomeadas.isEmpty())
        return;

    // The database: each document's name by its id, then the counter.
    for (const Copia& c : nomeadas) {
        try {
            base.Executar(QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = ? WHERE ID_DOC = ?")
                              + m.FiltraDB(QStringLiteral("DOCUMENTOS_RTF")),
                          {c.nome, c.documento.idDoc});
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível gravar o nome %1 no documento %2 do arquivo %3: %4. "
                                             "Nenhum nome, contador ou documento foi alterado.")
                                  .arg(c.nome, TextoDoValor(c.documento.idDoc), m.ArqXML, motivo(e)));
        }
    }
    if (contador) {
        const QString ultimo = ZerosAEsquerda(QString::number(*contador), 5);
        try {
            base.Executar(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = 1 AND ANO = ? AND TABELA = ?")
                              + m.FiltraDB(QStringLiteral("PR_SEQGERENCIA")),
                          {ultimo, m.Ano_.trimmed(), m_numeracao.tabelaContador});
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível avançar o contador \"%1\" para %2 no arquivo %3: %4. "
                                             "Nenhum nome, contador ou documento foi alterado.")
                                  .arg(m_numeracao.tabelaContador, ultimo, m.ArqXML, motivo(e)));
        }
    }

    // The files, each whole; an older file of the name is kept to put back.
    for (const Copia& c : nomeadas) {
        const QString caminho = CaminhoNaPasta(m.PathXml_.trimmed(), c.nome);
        Gravado g;
        g.caminho = caminho;
        if (QFile f(m.AtualNaSaida(caminho)); m.ExisteNaSaida(caminho)) {
            g.existia = true;
            if (!f.open(QIODevice::ReadOnly)) {
                Desfazer();
                throw ErroGeracao(QStringLiteral("Não foi possível ler o arquivo %1 antes de substituí-lo: %2. "
                                                 "Nenhum nome, contador ou documento foi alterado.")
                                      .arg(caminho, f.errorString()));
            }
            g.anterior = f.readAll();
        }
        QString erro;
        if (!m.GravarNaSaida(caminho, c.bytes, &erro)) {
            Desfazer();
            throw ErroGeracao(erro + QStringLiteral(". Nenhum nome, contador ou documento foi alterado."));
        }
        m_gravados.append(g);
        m_nomes.append(c.nome);
        m.AnexosGravados.insert(c.nome.toUpper(), QCryptographicHash::hash(c.bytes, QCryptographicHash::Md5));
    }
}

void TExportacaoDocumentos::Desfazer()
{
    // Newest first, so a name written twice gets its first older content back.
    for (qsizetype i = m_gravados.size() - 1; i >= 0; --i) {
        const Gravado& g = m_gravados.at(i);
        if (g.existia)
            m_modulo.GravarNaSaida(g.caminho, g.anterior);
        else
            m_modulo.RemoverDaSaida(g.caminho);
    }
    m_gravados.clear();
    m_nomes.clear();
}

void GerarArquivoComDocumentos(TDmArqs& m, TEscritorTabela e, const TNumeracaoDocumentos& numeracao,
                               std::function<QList<TDocumentoContrato>(TDmArqs&)> documentos)
{
    std::optional<TTransacaoGeracao> transacao;
    auto exportacao = std::make_shared<TExportacaoDocumentos>(m, numeracao);
    // The export runs once the file is known to be selected, just before its
    // query, so that the query reads the names stored.
    const std::function<QString(TDmArqs&)> consulta = e.sql;
    e.sql = [&transacao, exportacao, documentos, consulta](TDmArqs& mod) -> QString {
        transacao.emplace(mod.Base());
        exportacao->Exportar(documentos(mod));
        return consulta(mod);
    };
    try {
        GerarArquivoTabela(m, e);
    } catch (...) {
        if (transacao)
            exportacao->Desfazer();
        throw;
    }
    if (!transacao)
        return;
    try {
        transacao->Confirmar();
    } catch (const std::exception& erro) {
        // The file would name documents the database does not keep: it goes too.
        exportacao->Desfazer();
        m.RemoverDaSaida(m.PathXml_ + m.ArqXML);
        throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados os nomes dos documentos do arquivo "
                                         "%1; o arquivo e os documentos copiados foram descartados: %2")
                              .arg(m.ArqXML, motivo(erro)));
    }
}
