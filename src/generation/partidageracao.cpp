#include "generation/partidageracao.h"

#include "app/shared/funcoes.h"
#include "app/shared/excecao.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "generation/framework/tipocarga.h"
#include "generation/dmgeracaofactory.h"
#include "generation/framework/errogeracao.h"
#include "platform/fb/error.h"
#include "platform/decimal.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace PartidaGeracao {

namespace {

// Bid-situation presets and the files each one marks.
const QList<QPair<QString, QStringList>>& tabelaPresets()
{
    static const QStringList situacao
        = {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")};
    static const QStringList homologacao = {QStringLiteral("CADASTRO_GERAL"),
                                            QStringLiteral("CADASTRO_GERAL_SOCIO"),
                                            QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
                                            QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
                                            QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"),
                                            QStringLiteral("ITEM_PROC_LICIT_SITUACAO"),
                                            QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"),
                                            QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
                                            QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"),
                                            QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
                                            QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"),
                                            QStringLiteral("PARTICIPANTE_PROC_LICIT"),
                                            QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID")};
    static const QList<QPair<QString, QStringList>> t = {
        {QStringLiteral("Todos"), {}},
        {QStringLiteral("Abertura"),
         {QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("PROC_LICIT_LOTE"),
          QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"), QStringLiteral("PROCESSO_LICITATORIO"),
          QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
          QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO")}},
        {QStringLiteral("Retificação"),
         {QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("PROC_LICIT_LOTE"),
          QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")}},
        {QStringLiteral("Cancelada"),
         {QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
          QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")}},
        {QStringLiteral("Prorrogação"), situacao},
        {QStringLiteral("Homologação"), homologacao},
        {QStringLiteral("Retificação de Homologação"), homologacao},
        {QStringLiteral("Fracassada"), situacao},
        {QStringLiteral("Deserta"), situacao},
        {QStringLiteral("Anulada"), situacao},
        {QStringLiteral("Adesão à Ata de Registro de Preço"),
         {QStringLiteral("CADASTRO_GERAL"), QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
          QStringLiteral("ITEM_PROC_LICIT_ADESAO"), QStringLiteral("PROCESSO_LICITATORIO"),
          QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
          QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")}},
        {QString(), {}},
    };
    return t;
}

// Plain message: the standard dialog with the application's title, no icon.
void mensagemSimples(const QString& texto)
{
    MensagemOK(texto, MsgTipo::Personalizado);
}

void mensagemAtencao(const QString& texto)
{
    MostraCaixa(texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
}

QString filtro(const TAmbientePartida& amb, const QString& alias)
{
    return amb.filtraDB ? amb.filtraDB(alias, QStringLiteral("AND")) : QString();
}

QDate dataDeSql(const QString& texto)
{
    return QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"));
}

Decimal decimalDe(const QVariant& v)
{
    const QString t = TextoDoValor(v).trimmed();
    if (t.isEmpty())
        return Decimal();
    return Decimal::fromString(t);
}

Decimal somaConsulta(IBaseGeracao& base, const QString& sql, const QVariantList& parametros)
{
    const TResultadoConsulta r = base.Consultar(sql, parametros);
    if (r.linhas.isEmpty() || r.linhas.first().isEmpty())
        return Decimal();
    return decimalDe(r.linhas.first().first());
}

// "#,##0.00" with the Brazilian separators.
QString formataTotal(const Decimal& valor)
{
    QString t = valor.toString(2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? t : t.left(ponto);
    const QString casas = ponto < 0 ? QStringLiteral("00") : t.mid(ponto + 1);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + casas;
}

QString linhaTotais(const Decimal& orcamento, const Decimal& diario)
{
    return QStringLiteral("MÓDULO DADIRE           = ") + formataTotal(orcamento) + QStringLiteral("\r")
           + QStringLiteral("MÓDULO DIÁRIO-APLIC = ") + formataTotal(diario) + QStringLiteral("\r")
           + QStringLiteral("---------------------------------------------------------------------------");
}

qint64 numeroEntidade(const QString& codigo)
{
    return codigo.trimmed().toLongLong();
}

} // namespace

QString TextoFalhaGeracao(const std::exception& e)
{
    if (const auto* g = dynamic_cast<const ErroGeracao*>(&e))
        return g->mensagem();
    const QString descricao = QStringLiteral("\r\rDescrição do problema: \r");
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) {
        if (const std::optional<QString> texto = MensagemFalhaComum(f->message(), f->codes()))
            return *texto;
        return QStringLiteral("O banco de dados recusou uma operação da geração dos arquivos.") + descricao + f->message();
    }
    const QString mensagem = QString::fromLocal8Bit(e.what());
    if (const std::optional<QString> texto = MensagemFalhaComum(mensagem))
        return *texto;
    return QStringLiteral("Falha inesperada na geração dos arquivos.") + descricao + mensagem;
}

const QStringList& TiposDeGeracao()
{
    static const QStringList t = {
        TiposCarga::PecasPlanejamento, TiposCarga::CargaInicial,     TiposCarga::CargaMensal, TiposCarga::DecretoLegislativo,
        TiposCarga::EspecialGoverno,   TiposCarga::EspecialPpa,      TiposCarga::EspecialLdo, TiposCarga::EspecialLoa,
        TiposCarga::EnvioImediato,     TiposCarga::ContratoConvenio, TiposCarga::Patrimonio,  TiposCarga::Encerramento,
    };
    return t;
}

const QStringList& Meses()
{
    static const QStringList m = {
        QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
        QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
        QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
        QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO"),
    };
    return m;
}

bool TipoMensal(const QString& tipo)
{
    return tipo == TiposCarga::CargaMensal || tipo == TiposCarga::ContratoConvenio || tipo == TiposCarga::Patrimonio;
}

QStringList ArquivosDoTipo(const QString& tipo, const QString& exercicio)
{
    // The lists are the exercise's layout year's (CADCLI MEXER as stored).
    return TDmGeracaoFactory::ValorDoFormulario(exercicio.trimmed().toInt()).arquivosOferecidos.value(tipo);
}

const QStringList& Presets()
{
    static const QStringList p = [] {
        QStringList l;
        for (const auto& par : tabelaPresets())
            l << par.first;
        return l;
    }();
    return p;
}

QStringList ArquivosDoPreset(const QString& preset, bool* todos)
{
    if (todos)
        *todos = preset == QLatin1String("Todos");
    for (const auto& par : tabelaPresets())
        if (par.first == preset)
            return par.second;
    return {};
}

QString Separador()
{
    return QString(QDir::separator());
}

QString SubpastaExecucao(const QString& tipo, const QString& itemMes)
{
    if (TipoMensal(tipo))
        return tipo + QStringLiteral(" (") + itemMes.left(2) + QStringLiteral(")") + Separador();
    return tipo + Separador();
}

QString PastaExecucao(const QString& local, const QString& tipo, const QString& itemMes)
{
    QString pasta = local;
    // Either separator counts: a folder typed on Windows may end with '/'.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += Separador();
    return pasta + SubpastaExecucao(tipo, itemMes);
}

TEscolhas LerEscolhas(const QString& arquivoIni)
{
    orvek::ini::IniFile ini(arquivoIni);
    ini.load();
    TEscolhas e;
    const auto inteiro = [&](const QString& chave, int padrao) {
        bool ok = false;
        const int v = ini.readString(SecaoParametros, chave).trimmed().toInt(&ok);
        return ok ? v : padrao;
    };
    e.caminho = ini.readString(SecaoParametros, QStringLiteral("CAMINHO"));
    e.tipoArquivo = inteiro(QStringLiteral("TIPOARQUIVO"), 2);
    e.dataTempestivo = ini.readString(SecaoParametros, QStringLiteral("DATATEMPESTIVO"));
    e.referencia = inteiro(QStringLiteral("REFERENCIA"), -1);
    e.entidade = inteiro(QStringLiteral("ENTIDADE"), 0);
    e.dataMovDiario = ini.readString(SecaoParametros, QStringLiteral("DATAMOVDIARIO"), QStringLiteral("INICIAL"));
    return e;
}

bool GravarEscolhas(const QString& arquivoIni, const TEscolhas& escolhas, const QString& caminhoVisual,
                    const QString& ultimoCaminho, QString* erro)
{
    orvek::ini::IniFile ini(arquivoIni);
    QString motivo;
    if (!ini.load(&motivo)) {
        // An unreadable file is left as it is rather than replaced by our keys alone.
        if (erro)
            *erro = motivo;
        return false;
    }
    ini.writeString(SecaoParametros, QStringLiteral("CAMINHO"), escolhas.caminho);
    ini.writeString(SecaoParametros, QStringLiteral("TIPOARQUIVO"), QString::number(escolhas.tipoArquivo));
    ini.writeString(SecaoParametros, QStringLiteral("DATATEMPESTIVO"), escolhas.dataTempestivo);
    ini.writeString(SecaoParametros, QStringLiteral("REFERENCIA"), QString::number(escolhas.referencia));
    ini.writeString(SecaoParametros, QStringLiteral("ENTIDADE"), QString::number(escolhas.entidade));
    ini.writeString(SecaoParametros, QStringLiteral("CAMINHOVISUAL"), caminhoVisual);
    ini.writeString(SecaoParametros, QStringLiteral("ULTIMOCAMINHOGERADO"), ultimoCaminho);
    return ini.save(erro);
}

QPair<QString, QString> MesDiaDaExecucao(const QString& tipo, const QString& itemMes, const QString& ano)
{
    if (TipoMensal(tipo)) {
        const QString mes = itemMes.left(2);
        return {mes, UltimoDiaMesTexto(mes, ano)};
    }
    if (tipo == TiposCarga::Encerramento)
        return {QStringLiteral("13"), QStringLiteral("00")};
    return {QStringLiteral("00"), QStringLiteral("00")};
}

QStringList MesesDoTipo(const QString& tipo)
{
    if (!TiposCarga::Buscar(tipo))
        return {};
    if (TipoMensal(tipo)) {
        QStringList meses;
        for (const QString& item : Meses())
            meses << item.left(2);
        return meses;
    }
    return {MesDiaDaExecucao(tipo, QString(), QString()).first};
}

QString VerificarMes(const QString& tipo, const QString& mes)
{
    const QStringList meses = MesesDoTipo(tipo);
    if (meses.isEmpty())
        return QStringLiteral("Tipo de carga desconhecido: %1.").arg(tipo);
    if (!meses.contains(mes))
        return QStringLiteral("Mês de referência '%1' inválido para a carga %2: use %3.")
            .arg(mes, tipo, meses.size() == 1 ? meses.first() : QStringLiteral("de %1 a %2").arg(meses.first(), meses.last()));
    return QString();
}

QString VerificarPedido(IBaseGeracao& base, const TPedidoRodada& p)
{
    if (const QString recusa = VerificarMes(p.tipo, p.mes); !recusa.isEmpty())
        return recusa;
    // The bids of the send date are read and marked by the run: a date the run
    // would refuse is refused here, before the run's folder is touched.
    if (p.tipo == TiposCarga::EnvioImediato) {
        const QString data = p.dataEnvio.trimmed();
        if (!data.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return QStringLiteral("Para Carga de Envio Imediato, necessário indicar a data de envio das licitações "
                                  "(DD.MM.AAAA).");
        if (!QDate::fromString(data, QStringLiteral("dd.MM.yyyy")).isValid())
            return QStringLiteral("Data de envio \"%1\" inválida para a Carga de Envio Imediato.").arg(data);
    }

    auto filtro = [&p](const QString& alias, const QString& conectivo) {
        return p.filtraDB ? p.filtraDB(alias, conectivo) : QString();
    };
    // The client row of the partition holds the database's exercise.
    const TResultadoConsulta cliente
        = base.Consultar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI")
                         + filtro(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY PK_CADCLI"));
    if (cliente.linhas.isEmpty())
        return p.particao.isEmpty()
                   ? QStringLiteral("A base de dados não tem os parâmetros do cliente (tabela CADCLI).")
                   : QStringLiteral("A partição %1 não existe nesta base de dados (tabela CADCLI).").arg(p.particao);
    const QString exercicio = TextoDoValor(cliente.linhas.first().value(0)).trimmed();
    if (exercicio != p.ano.trimmed())
        return QStringLiteral("A base de dados é do exercício %1, e a geração foi pedida para o exercício %2. Abra a "
                              "base de dados do exercício %2.")
            .arg(exercicio.isEmpty() ? QStringLiteral("(não informado)") : exercicio, p.ano.trimmed());

    bool ok = false;
    const qint64 entidade = p.entidade.trimmed().toLongLong(&ok);
    // Entity 0 (all entities) is a run like any other when TABEMPRESA holds it.
    if (!ok || entidade < 0)
        return QStringLiteral("'%1' não é um código de entidade válido.").arg(p.entidade);
    const TResultadoConsulta e = base.Consultar(QStringLiteral("SELECT FIRST 1 EMPRESA FROM TABEMPRESA WHERE EMPRESA = ?")
                                                    + filtro(QStringLiteral("TABEMPRESA"), QStringLiteral("AND")),
                                                {entidade});
    if (e.linhas.isEmpty())
        return p.particao.isEmpty()
                   ? QStringLiteral("A entidade %1 não existe nesta base de dados (tabela TABEMPRESA).").arg(entidade)
                   : QStringLiteral("A entidade %1 não existe na partição %2 desta base de dados (tabela TABEMPRESA).")
                         .arg(entidade)
                         .arg(p.particao);
    return QString();
}

QString DataParaSql(const QString& dataTexto)
{
    return dataTexto.mid(0, 2) + QLatin1Char('.') + dataTexto.mid(3, 2) + QLatin1Char('.') + dataTexto.mid(6, 4);
}

TOpcoesGeracao PreencherOpcoes(const TEntradaOpcoes& e)
{
    TOpcoesGeracao o;
    const auto [mes, dia] = MesDiaDaExecucao(e.tipo, e.itemMes, e.ano);
    o.SetValor(QStringLiteral("TIPOARQ"), e.tipo);
    o.SetValor(QStringLiteral("ENTIDADE"), e.entidade);
    o.SetValor(QStringLiteral("PATHXML"), e.pathXml);
    o.SetValor(QStringLiteral("ANO"), e.ano);
    o.SetValor(QStringLiteral("MES"), mes);
    o.SetValor(QStringLiteral("DIA"), dia);
    o.SetValor(QStringLiteral("DTEMP"), DataParaSql(e.dataEnvio));
    o.SetValor(QStringLiteral("TratarEmpenhoGlobal"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("OrcamentoPorModalidadeDeAplicacao"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("ZeroAEsquerdaNaContaBancaria"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("AutorizacaoDaLiquidacaoPorPeriodo"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("ZeroADireitaNoProjetoAtividade"), QStringLiteral("S"));
    o.SetValor(QStringLiteral("NumeroAditivoDiferenciado"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("NumeroBemMovelDiferenciado"), QStringLiteral("N"));
    o.SetValor(QStringLiteral("GerarSemRegistros"),
               e.comRegistro.trimmed() == QLatin1String("N") ? QStringLiteral("S") : QStringLiteral("N"));
    o.SetValor(QStringLiteral("GerarAssinatura"),
               e.comAssinatura.trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    o.SetValor(QStringLiteral("Situacoes"), e.situacoes);
    const QString prefixo = TiposCarga::Prefixo(e.tipo);
    for (const auto& [nome, marcado] : e.arquivos)
        o.SetFlag(prefixo + nome.trimmed(), marcado);
    o.SetValor(QStringLiteral("DtEdital"), e.dtEdital ? QStringLiteral("S") : QStringLiteral("N"));
    return o;
}

TParametrosCliente LerParametrosCliente(const TAmbientePartida& amb)
{
    TParametrosCliente p;
    const TResultadoConsulta r
        = amb.base->Consultar(QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA, MEXER, ZOVEV_VERIFICA_RECEITA_DESPESA, "
                                             "ZOVEV_COM_ASSINATURA, ZOVEV_COM_REGISTRO FROM CADCLI WHERE 1 = 1 ")
                              + filtro(amb, QStringLiteral("CADCLI")));
    if (r.linhas.isEmpty())
        return p;
    const auto& l = r.linhas.first();
    p.encontrado = true;
    p.nivelDetalha = TextoDoValor(l.at(0)).trimmed();
    p.mexer = TextoDoValor(l.at(1)).trimmed();
    p.verificaReceitaDespesa = TextoDoValor(l.at(2)).trimmed();
    p.comAssinatura = TextoDoValor(l.at(3)).trimmed();
    p.comRegistro = TextoDoValor(l.at(4)).trimmed();
    return p;
}

bool VerificarDeducoes(const TAmbientePartida& amb, const QString& codigoEntidade)
{
    const TResultadoConsulta tipo = amb.base->Consultar(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = ? ")
                                                            + filtro(amb, QStringLiteral("TABEMPRESA")),
                                                        {numeroEntidade(codigoEntidade)});
    if (tipo.linhas.isEmpty() || TextoDoValor(tipo.linhas.first().first()).trimmed() != QLatin1String("1"))
        return true; // only a city hall carries the deduction revenues
    // the municipality's own deduction revenues: another partition's neither satisfies nor fails the checks
    const TResultadoConsulta ref = amb.base->Consultar(
        QStringLiteral("SELECT SUBSTRING(COALESCE(CODRE_REF, '') FROM 1 FOR 2) FROM RECORC_DEDUCOES WHERE 1 = 1 ")
        + filtro(amb, QStringLiteral("RECORC_DEDUCOES")) + QStringLiteral(" ORDER BY CODRE"));
    if (ref.linhas.isEmpty() || TextoDoValor(ref.linhas.first().first()).trimmed().isEmpty()) {
        mensagemSimples(
            QStringLiteral("Receitas de Dedução não configurados no Orçamento.\rConfigurar em: Módulo Orçamento > Receita > "
                           "Orçamento,\rLocalizar códigos de receita iniciados com 95 e alterar Receitas Deduzidas."));
        return false;
    }
    const TResultadoConsulta semTce = amb.base->Consultar(
        QStringLiteral("SELECT FIRST 1 1 FROM RECORC_DEDUCOES WHERE (COD_TCE IS NULL OR TRIM(COD_TCE) = '') ")
        + filtro(amb, QStringLiteral("RECORC_DEDUCOES")));
    if (!semTce.linhas.isEmpty()) {
        mensagemSimples(QStringLiteral(
            "Receitas de Dedução não relacionadas com o Código do TCE.\rConfigurar em: Quelmar > Configurações > "
            "Receita,\rCompletar informações na Aba Deduções."));
        return false;
    }
    return true;
}

bool VerificarRestosAPagar(const TAmbientePartida& amb, const QString& codigoEntidade)
{
    static const QList<QPair<QString, QString>> testes = {
        {QStringLiteral("A.CODLO_ANT IS NULL"),
         QStringLiteral("Existem Empenhos de Restos à Pagar sem a Unidade/Executora ou Orçamentária do Exercício "
                        "Anterior!!!\r\rEmpenhos => ")},
        {QStringLiteral("A.CATEC_ANT IS NULL"),
         QStringLiteral("Existem Empenhos de Restos à Pagar sem a Categoria Econômica do Exercício "
                        "Anterior!!!\r\rEmpenhos => ")},
        {QStringLiteral("A.CFPRO_ANT IS NULL"),
         QStringLiteral("Existem Empenhos de Restos à Pagar sem a Funcional do Exercício Anterior!!!\r\rEmpenhos => ")},
    };
    for (const auto& [condicao, texto] : testes) {
        const TResultadoConsulta r = amb.base->Consultar(
            QStringLiteral("SELECT A.NEMPG FROM DESPES A JOIN DESDIS B ON B.PK_DESDIS = A.FK_DESDIS "
                           "WHERE B.EMPRESA = ? AND A.TPEM <> 'AN' AND SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' "
                           "AND ")
                + condicao + QLatin1Char(' ') + filtro(amb, QStringLiteral("A")),
            {numeroEntidade(codigoEntidade)});
        if (r.linhas.isEmpty())
            continue;
        QStringList empenhos;
        for (const auto& l : r.linhas)
            empenhos << TextoDoValor(l.first()).trimmed();
        mensagemAtencao(texto + empenhos.join(QStringLiteral(", ")) + QStringLiteral("\r\r")
                        + QStringLiteral("Verifique os Empenhos listados e verifique tambem em Configurações > "
                                         "Restos à Pagar, se esta parametrizado!!!"));
        return false;
    }
    return true;
}

// The period's budget total against the journal's: equal passes; else the message with
// both totals. Both queries take the period's first and last day and the entity.
bool conferirTotalDoDiario(const TAmbientePartida& amb, const QString& entidade, const QString& dataInicial,
                           const QString& dataFinal, const QString& sqlOrcamento, const QString& sqlDiario,
                           const QString& mensagem)
{
    const QVariantList p = {dataDeSql(dataInicial), dataDeSql(dataFinal), numeroEntidade(entidade)};
    const Decimal orcamento = Arredonda(somaConsulta(*amb.base, sqlOrcamento, p), 2);
    const Decimal diario = Arredonda(somaConsulta(*amb.base, sqlDiario, p), 2);
    if (orcamento == diario)
        return true;
    mensagemAtencao(mensagem + linhaTotais(orcamento, diario));
    return false;
}

bool ConferirReceitasDiario(const TAmbientePartida& amb, const QString& entidade, const QString& dataInicial,
                            const QString& dataFinal)
{
    return conferirTotalDoDiario(amb, entidade, dataInicial, dataFinal,
                                 QStringLiteral("SELECT SUM(RECEIT.VAREC) FROM RECEIT JOIN RECDIS ON RECDIS.FICHA = RECEIT.FICHA "
                                                "WHERE RECEIT.DTLAN BETWEEN ? AND ? AND RECEIT.EXTRA = 'N' "
                                                "AND RECDIS.EMPRESA = ? ")
                                     + filtro(amb, QStringLiteral("RECEIT")) + filtro(amb, QStringLiteral("RECDIS")),
                                 QStringLiteral("SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM CONDIA_TCE "
                                                "WHERE DATAE BETWEEN ? AND ? AND (BALCO STARTING WITH '4' OR BALCO STARTING "
                                                "WITH '9') AND IE NOT IN ('33', '34') AND UG = ? ")
                                     + filtro(amb, QStringLiteral("CONDIA_TCE")),
                                 QStringLiteral("Receitas orçamentárias lançadas no periodo não estão atualizadas no diário "
                                                "Razão.\rEfetue novamente no diário razão os lançamentos de rotina do "
                                                "periodo!\r\r-----------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------\r"));
}

bool ConferirDespesasDiario(const TAmbientePartida& amb, const QString& entidade, const QString& dataInicial,
                            const QString& dataFinal)
{
    return conferirTotalDoDiario(
        amb, entidade, dataInicial, dataFinal,
        QStringLiteral("SELECT SUM(DESPES.VADEM) FROM DESPES JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                       "WHERE DESPES.DATAE BETWEEN ? AND ? AND DESPES.EXTRA = 'N' "
                       "AND DESPES.TPEM IN ('OR', 'GL', 'ES', 'AD', 'AN') AND DESPES.VADEM <> 0 "
                       "AND DESDIS.EMPRESA = ? ")
            + filtro(amb, QStringLiteral("DESPES")) + filtro(amb, QStringLiteral("DESDIS")),
        QStringLiteral("SELECT SUM(CREDI) FROM CONDIA_TCE WHERE DATAE BETWEEN ? AND ? "
                       "AND BALCO STARTING WITH '82221' AND IE NOT IN ('33', '34', '1', '2') "
                       "AND UG = ? ")
            + filtro(amb, QStringLiteral("CONDIA_TCE")),
        QStringLiteral("Despesas orçamentárias (OR,GL,ES,AD,AN) lançadas no periodo não estão "
                       "atualizadas no diário Razão. \rEfetue novamente no diário razão os lançamentos "
                       "de rotina do periodo!\r\r-----------TOTAL ORÇAMENTÁRIO DE DESPESAS "
                       "EMPENHADAS-------\r"));
}

bool VerificarPagamentos(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataInicial,
                         const QString& dataFinal)
{
    static const QString rodape = QStringLiteral(
        "Entre no módulo ziduze, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"8-Efetuar Rateio dos "
        "cheques p/ empenhos\"");
    const QVariantList p = {numeroEntidade(codigoEntidade), dataDeSql(dataInicial), dataDeSql(dataFinal)};
    const TResultadoConsulta semRateio
        = amb.base->Consultar(QStringLiteral("SELECT ENT.EMPRESA, EXTRACT(MONTH FROM ORDPAG.DATAE) FROM ORDPAG "
                                             "LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG AND RP.DB = ORDPAG.DB "
                                             "LEFT JOIN TABEMPRESA ENT ON ENT.EMPRESA = ORDPAG.EMPRESA "
                                             "WHERE RP.ID IS NULL AND ORDPAG.COMP = 'S' AND ENT.EMPRESA = ? "
                                             "AND ORDPAG.DTPAG BETWEEN ? AND ? ")
                                  + filtro(amb, QStringLiteral("ORDPAG")) + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1"),
                              p);
    // The first entity and month found, with the way to mend them.
    const auto avisar = [](const TResultadoConsulta& r, const QString& problema) {
        const auto& l = r.linhas.first();
        mensagemSimples(problema + QStringLiteral("\rEmpresa: ") + TextoDoValor(l.at(0)) + QStringLiteral(" e Mês: ")
                        + TextoDoValor(l.at(1)) + QStringLiteral("\r") + rodape);
        return false;
    };
    if (!semRateio.linhas.isEmpty())
        return avisar(semRateio, QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!"));
    const TResultadoConsulta desatualizados
        = amb.base->Consultar(QStringLiteral("SELECT DISTINCT ENT.EMPRESA, EXTRACT(MONTH FROM A.DATAE) FROM ORDPAG A "
                                             "JOIN RATEIO_PAGAMENTO B ON B.ORDPG = A.ORDPG AND B.DB = A.DB "
                                             "JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                                             "WHERE A.COMP = 'S' AND A.ORDPGSEQ <> B.ORDPGSEQ AND ENT.EMPRESA = ? "
                                             "AND A.DTPAG BETWEEN ? AND ? ")
                                  + filtro(amb, QStringLiteral("A")),
                              p);
    if (!desatualizados.linhas.isEmpty())
        return avisar(desatualizados, QStringLiteral("Foram encontrados alguns pagamentos desatualizados!"));
    return true;
}

int RemoverDuplicadosDocDiversos(const TAmbientePartida& amb)
{
    IBaseGeracao& base = *amb.base;
    // The key also holds the partition and the entity: the same document number
    // in another entity or partition is a different document.
    const TResultadoConsulta r
        = base.Consultar(QStringLiteral("SELECT PK_ZOVEV_DOCDIVERSOS, DB, EMPRESA, DD_NUMERO, DD_EXERCICIO, DD_MESCOMPETENCIA "
                                        "FROM ZOVEV_DOCDIVERSOS D")
                         + (amb.filtraDB ? amb.filtraDB(QStringLiteral("D"), QStringLiteral("WHERE")) : QString())
                         + QStringLiteral(" ORDER BY PK_ZOVEV_DOCDIVERSOS"));
    QHash<QString, QVariant> ultimo; // key -> newest row
    QList<QVariant> apagar;
    for (const auto& l : r.linhas) {
        QStringList partes;
        for (int i = 1; i < l.size(); ++i)
            partes << (l.at(i).isNull() ? QStringLiteral("\x01") : TextoDoValor(l.at(i)).trimmed());
        const QString chave = partes.join(QChar(0x1f));
        const auto it = ultimo.find(chave);
        if (it != ultimo.end()) {
            apagar << it.value();
            it.value() = l.at(0);
        } else {
            ultimo.insert(chave, l.at(0));
        }
    }
    for (const QVariant& pk : apagar)
        base.Executar(QStringLiteral("DELETE FROM ZOVEV_DOCDIVERSOS WHERE PK_ZOVEV_DOCDIVERSOS = ?"), {pk});
    return int(apagar.size());
}

const QStringList& GatilhosLicitacao()
{
    static const QStringList g = {QStringLiteral("TBU_CADLICITACAO_BLOQUEIO"), QStringLiteral("TBU_CADLICITACAO"),
                                  QStringLiteral("TBU_CADLIC_BLOQUEIO"), QStringLiteral("TBU_CADLIC_BLOQUEIO_ENTIDADE")};
    return g;
}

namespace {

// A failed write: the engine's reason through the error translation, then the request to try again.
void mostraFalhaGravacao(const std::exception& e)
{
    TrataErroGravacao(QString::fromUtf8(e.what()));
    MostraCaixa(QStringLiteral("Erro no processo de gravação do registro.\rTente Novamente!"), QStringLiteral("Atenção"),
                MsgTipo::Erro);
}

// Switches the triggers on again; a failure is told with the trigger and the engine's reason.
bool religarGatilhos(IBaseGeracao& base, const QStringList& gatilhos)
{
    bool ok = true;
    for (const QString& g : gatilhos) {
        try {
            base.Executar(QStringLiteral("ALTER TRIGGER %1 ACTIVE;").arg(g));
        } catch (const std::exception& e) {
            ok = false;
            MostraCaixa(QStringLiteral("Não foi possível reativar o gatilho %1 das licitações.\r\r"
                                       "Motivo: %2\r\rReative-o antes de alterar as licitações.")
                            .arg(g, QString::fromUtf8(e.what())),
                        QStringLiteral("Atenção"), MsgTipo::Erro);
        }
    }
    return ok;
}

} // namespace

bool GravaSQLGeracao(IBaseGeracao& base, const QString& sql, const QVariantList& parametros)
{
    return GravaSQLGeracaoJuntos(base, {{sql, parametros}});
}

bool GravaSQLGeracaoJuntos(IBaseGeracao& base, const QList<TComandoSql>& comandos)
{
    try {
        base.ExecutarJuntos(comandos);
        return true;
    } catch (const std::exception& e) {
        mostraFalhaGravacao(e);
        return false;
    }
}

bool ComGatilhosLicitacaoDesligados(IBaseGeracao& base, const std::function<bool()>& alteracoes)
{
    QStringList desligados;
    for (const QString& g : GatilhosLicitacao()) {
        try {
            base.Executar(QStringLiteral("ALTER TRIGGER %1 INACTIVE;").arg(g));
            desligados << g;
        } catch (const std::exception& e) {
            // With a lock trigger still on the change would be half done or refused: nothing is
            // changed, and the triggers already off go on again.
            MostraCaixa(QStringLiteral("Não foi possível desativar o gatilho %1 das licitações; nenhuma alteração "
                                       "foi feita.\r\rMotivo: %2")
                            .arg(g, QString::fromUtf8(e.what())),
                        QStringLiteral("Atenção"), MsgTipo::Erro);
            religarGatilhos(base, desligados);
            return false;
        }
    }
    bool ok = false;
    try {
        ok = alteracoes();
    } catch (...) {
        religarGatilhos(base, desligados);
        throw;
    }
    return religarGatilhos(base, desligados) && ok;
}

bool LimparEnvioLicitacoes(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataSql)
{
    IBaseGeracao& base = *amb.base;
    const QVariantList p = {numeroEntidade(codigoEntidade), dataDeSql(dataSql)};
    // Both tables of the bid are cleared together or not at all, and only the session's
    // partition: the same entity and send date in another municipality is another bid.
    return ComGatilhosLicitacaoDesligados(base, [&] {
        return GravaSQLGeracaoJuntos(
            base, {{QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'N' WHERE EMPRESA = ? AND DTENVIO_TCE = ? ")
                        + filtro(amb, QStringLiteral("CADLIC")),
                    p},
                   {QStringLiteral("UPDATE CADLICITACAO SET ENVIOU_TCE = 'N' WHERE EMPRESA = ? AND DTENVIO_TCE = ? ")
                        + filtro(amb, QStringLiteral("CADLICITACAO")),
                    p}});
    });
}

QString SituacaoEnvio(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataSql)
{
    const TResultadoConsulta r
        = amb.base->Consultar(QStringLiteral("SELECT FIRST 1 ENVIOTCE FROM CADLIC WHERE EMPRESA = ? AND DTENVIO_TCE = ? ")
                                  + filtro(amb, QStringLiteral("CADLIC")) + QStringLiteral(" ORDER BY ENVIOTCE NULLS FIRST"),
                              {numeroEntidade(codigoEntidade), dataDeSql(dataSql)});
    if (!r.linhas.isEmpty() && TextoDoValor(r.linhas.first().first()).trimmed() == QLatin1String("S"))
        return QStringLiteral("SIM");
    return QStringLiteral("NÃO");
}

} // namespace PartidaGeracao
