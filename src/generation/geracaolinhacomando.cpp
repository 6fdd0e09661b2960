#include "generation/geracaolinhacomando.h"

#include "generation/baixaarquivofluxo.h"
#include "generation/consultasregistradas.h"
#include "generation/dmgeracaofactory.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "generation/partidageracao.h"
#include "generation/planosconsultas.h"
#include "app/classecadcli.h"
#include "app/objetosproprios.h"
#include "platform/fb/attachment.h"

#include <QDir>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

struct Argumentos
{
    QHash<QString, QString> valores;
    QStringList opcoes;
    QStringList arquivos;
    bool todos = false;
};

bool lerArgumentos(const QStringList& args, Argumentos& a, QString& erro)
{
    static const QStringList comValor
        = {"--banco", "--usuario", "--ano",       "--tipo",     "--entidade",  "--mes",   "--saida",
           "--log",   "--dtemp",   "--situacoes", "--particao", "--consultas", "--aplic", "--dados"};
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--todos")) {
            a.todos = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            erro = QStringLiteral("Falta o valor de %1.").arg(arg);
            return false;
        }
        if (arg == QLatin1String("--opcao"))
            a.opcoes << args.at(++i);
        else if (arg == QLatin1String("--arquivo"))
            a.arquivos << args.at(++i).trimmed().toUpper();
        else if (comValor.contains(arg))
            a.valores.insert(arg, args.at(++i));
        else {
            erro = QStringLiteral("Argumento desconhecido: %1").arg(arg);
            return false;
        }
    }
    for (const char* obrigatorio : {"--banco", "--ano", "--tipo", "--entidade", "--mes", "--saida"})
        if (a.valores.value(QString::fromLatin1(obrigatorio)).isEmpty()) {
            erro = QStringLiteral("Informe %1.").arg(QString::fromLatin1(obrigatorio));
            return false;
        }
    if (a.valores.contains(QStringLiteral("--particao"))) {
        bool ok = false;
        const int particao = a.valores.value(QStringLiteral("--particao")).toInt(&ok);
        if (!ok || particao < 0) {
            erro = QStringLiteral("Partição inválida: %1 (informe o número da partição).")
                       .arg(a.valores.value(QStringLiteral("--particao")));
            return false;
        }
    }
    for (const char* pasta : {"--aplic", "--dados"}) {
        const QString nome = QString::fromLatin1(pasta);
        if (a.valores.contains(nome) && !QDir(a.valores.value(nome)).exists()) {
            erro = QStringLiteral("A pasta de %1 não existe: %2").arg(nome, a.valores.value(nome));
            return false;
        }
    }
    return true;
}

// A message box's text on the one result line: its lines joined by blanks.
QString emUmaLinha(const QString& texto)
{
    QStringList partes;
    for (const QString& l : texto.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (!l.trimmed().isEmpty())
            partes << l.trimmed();
    return partes.join(QLatin1Char(' '));
}

// Shows the finished files as the form's list would.
class ProgressoTexto : public TGravadorProgresso
{
public:
    explicit ProgressoTexto(QTextStream& s) : m_saida(s) {}
    int AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem) override
    {
        if (registradora)
            registradora->AoIniciarArquivo(arquivo);
        return TGravadorProgresso::AdicionarArquivo(arquivo, tipoArquivo, imagem);
    }
    void AnexarSql(const QString& texto) override
    {
        if (registradora)
            registradora->AoAnexarSql(texto);
    }
    void ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados) override
    {
        TGravadorProgresso::ConcluirArquivo(linha, dados);
        if (linha >= 0 && linha < linhas.size())
            m_saida << linhas.at(linha).arquivo << '\t' << dados.registros << '\t' << dados.tamanho << '\t' << dados.status
                    << '\n';
    }

    TBaseRegistradora* registradora = nullptr; // --consultas: the run's main queries are kept

private:
    QTextStream& m_saida;
};

// The options a run may choose, as the form offers them: the client's "with signature" and
// "without rows" settings, the notice-date box and the bid situations. The record's other
// options are the form's constants, and its other fields come from their own arguments.
const QStringList& opcoesEscolhidas()
{
    static const QStringList nomes = {QStringLiteral("GerarSemRegistros"), QStringLiteral("GerarAssinatura"),
                                      QStringLiteral("DtEdital"), QStringLiteral("Situacoes")};
    return nomes;
}

// The arguments' choices in the form's terms, checked as the form's controls would allow
// them, made into the record by the form's own builder. Raises ErroGeracao with the reason
// for a refused argument.
TOpcoesGeracao opcoesDosArgumentos(const Argumentos& a)
{
    const QString tipo = a.valores.value(QStringLiteral("--tipo"));
    // The form offers only known load types; here the text comes from outside, and an
    // unknown one would run nothing and still answer "OK".
    if (!TiposCarga::Buscar(tipo)) {
        QStringList conhecidos;
        for (const TTipoCarga& t : TiposCarga::Todos())
            conhecidos << t.texto;
        throw ErroGeracao(QStringLiteral("Tipo de carga desconhecido: %1. Use um destes: %2.")
                              .arg(tipo, conhecidos.join(QStringLiteral(", "))));
    }
    // The exercise is a year; a text that is none is a bad argument like the others.
    bool anoOk = false;
    const QString textoAno = a.valores.value(QStringLiteral("--ano")).trimmed();
    const int ano = textoAno.toInt(&anoOk);
    if (!anoOk || textoAno.size() != 4 || ano <= 0)
        throw ErroGeracao(QStringLiteral("Exercício inválido: %1 (informe o ano com quatro algarismos, por exemplo 2026).")
                              .arg(a.valores.value(QStringLiteral("--ano"))));
    // Only a month the form offers for the load.
    const QString mes = a.valores.value(QStringLiteral("--mes"));
    if (const QString recusa = PartidaGeracao::VerificarMes(tipo, mes); !recusa.isEmpty())
        throw ErroGeracao(recusa);
    // Only the files the form offers for the load in the exercise's layout: another
    // one would be answered as if it had been written. (An exercise without a
    // module is refused when the run starts.)
    const bool temModulo = TDmGeracaoFactory::Valor(TDmGeracaoFactory::AnoLayout(ano)) != nullptr;
    const QStringList oferecidos = PartidaGeracao::ArquivosDoTipo(tipo, textoAno);
    for (const QString& tag : a.arquivos) {
        if (temModulo && !oferecidos.contains(tag))
            throw ErroGeracao(
                QStringLiteral("O arquivo %1 não é oferecido para a carga %2 no exercício %3. Arquivos "
                               "da carga: %4.")
                    .arg(tag, tipo, textoAno,
                         oferecidos.isEmpty() ? QStringLiteral("nenhum") : oferecidos.join(QStringLiteral(", "))));
        if (!TOpcoesGeracao::DefineCampo(TiposCarga::Prefixo(tipo) + tag))
            throw ErroGeracao(QStringLiteral("O arquivo %1 não é oferecido para a carga %2.").arg(tag, tipo));
    }

    PartidaGeracao::TEntradaOpcoes e;
    e.tipo = tipo;
    // The form's entity is the code without leading zeros; a text that is no code is
    // kept as given, for the checks against the database to refuse by its name.
    const QString entidade = a.valores.value(QStringLiteral("--entidade")).trimmed();
    bool entidadeOk = false;
    const qint64 numero = entidade.toLongLong(&entidadeOk);
    e.entidade = entidadeOk && numero >= 0 ? QString::number(numero) : entidade;
    // --saida is the run's folder, the output folder and the run's subfolder of the form.
    e.pathXml = QDir::toNativeSeparators(QDir(a.valores.value(QStringLiteral("--saida"))).absolutePath() + QLatin1Char('/'));
    e.ano = a.valores.value(QStringLiteral("--ano"));
    // The month item the form's list holds for --mes (the other loads read none).
    for (const QString& item : PartidaGeracao::Meses())
        if (item.left(2) == mes)
            e.itemMes = item;
    e.dataEnvio = a.valores.value(QStringLiteral("--dtemp"));
    e.comAssinatura = QStringLiteral("N");
    e.comRegistro = QStringLiteral("S");
    e.situacoes = a.valores.value(QStringLiteral("--situacoes"), QStringLiteral("0000000000000"));
    for (const QString& o : a.opcoes) {
        const qsizetype igual = o.indexOf(QLatin1Char('='));
        if (igual <= 0)
            throw ErroGeracao(QStringLiteral("Opção inválida: %1 (use CAMPO=VALOR).").arg(o));
        const QString campo = o.left(igual).trimmed();
        const QString valor = o.mid(igual + 1);
        const auto escolhida = std::find_if(opcoesEscolhidas().cbegin(), opcoesEscolhidas().cend(),
                                            [&](const QString& n) { return n.compare(campo, Qt::CaseInsensitive) == 0; });
        if (escolhida == opcoesEscolhidas().cend())
            throw ErroGeracao(QStringLiteral("A opção %1 não é uma escolha da geração: use %2.")
                                  .arg(campo, opcoesEscolhidas().join(QStringLiteral(", "))));
        if (*escolhida == QLatin1String("Situacoes")) {
            e.situacoes = valor;
            continue;
        }
        if (valor != QLatin1String("S") && valor != QLatin1String("N"))
            throw ErroGeracao(QStringLiteral("Valor inválido para a opção %1: %2 (use S ou N).").arg(*escolhida, valor));
        const bool sim = valor == QLatin1String("S");
        if (*escolhida == QLatin1String("GerarSemRegistros"))
            e.comRegistro = sim ? QStringLiteral("N") : QStringLiteral("S");
        else if (*escolhida == QLatin1String("GerarAssinatura"))
            e.comAssinatura = sim ? QStringLiteral("S") : QStringLiteral("N");
        else
            e.dtEdital = sim;
    }
    // The form's thirteen situation boxes, each marked or not.
    if (!QRegularExpression(QStringLiteral("^[01]{13}$")).match(e.situacoes).hasMatch())
        throw ErroGeracao(
            QStringLiteral("Situações inválidas: %1 (informe 13 algarismos 0 ou 1, um por situação).").arg(e.situacoes));
    // Every file the form lists for the load, ticked or not, as the form sends them.
    for (const QString& nome : oferecidos)
        e.arquivos.append({nome, a.todos || a.arquivos.contains(nome)});
    return PartidaGeracao::PreencherOpcoes(e);
}

} // namespace

namespace {

// Whether the exercise database has partitions, by its script level as the client
// parameters judge it (an older database, or one without the version table, has none).
// A login that may not read it, or a lost connection, is no answer: the run stops there.
bool BaseComParticoes(IBaseGeracao& base, const QString& usuario)
{
    try {
        const TResultadoConsulta r = base.Consultar(QStringLiteral("SELECT FIRST 1 NROSCRIPT FROM VERSAO"));
        return !r.linhas.isEmpty() && orvek::app::TCadCli::ScriptComParticoes(r.linhas.first().value(0).toInt());
    } catch (const fb::Error& e) {
        if (const QString semLeitura = orvek::app::MensagemSemDireitoDeLer(e, usuario); !semLeitura.isEmpty())
            throw ErroGeracao(semLeitura);
        if (e.isConnectionLost())
            throw;
        qWarning("%s", e.what());
        return false;
    }
}

} // namespace

TOpcoesGeracao OpcoesDaLinhaComando(const QStringList& argumentos)
{
    Argumentos a;
    QString erro;
    if (!lerArgumentos(argumentos, a, erro))
        throw ErroGeracao(erro);
    return opcoesDosArgumentos(a);
}

QString TextoAjudaLinhaComando()
{
    return QStringLiteral("Uso:\n"
                          "  orvek_gerar --banco ARQUIVO.FDB|host[/porta]:caminho --ano AAAA --tipo \"TIPO DE GERAÇÃO\"\n"
                          "              --entidade N --mes MM --saida PASTA [--usuario USUÁRIO] [--log LOG.json]\n"
                          "              [--dtemp DD.MM.AAAA] [--situacoes 0000000000000] [--particao N]\n"
                          "              [--opcao CAMPO=VALOR ...] (--arquivo ARQUIVO ... | --todos)\n"
                          "              [--consultas ARQUIVO] [--aplic PASTA] [--dados PASTA]\n"
                          "      Gera os arquivos de uma carga na pasta --saida, como a tela de geração (por exemplo\n"
                          "      --tipo \"CARGA MENSAL\" --entidade 1 --mes 03 --todos). A senha do banco de dados vem\n"
                          "      da variável de ambiente ORVEK_FB_PASSWORD, nunca da linha de comando; sem --usuario,\n"
                          "      SYSDBA. --opcao aceita GerarSemRegistros=S|N, GerarAssinatura=S|N (o arquivo\n"
                          "      HASH_ARQUIVOS_XMLS.TXT só é gravado com GerarAssinatura=S), DtEdital=S|N e\n"
                          "      Situacoes=0000000000000. --dtemp é a data de envio da CARGA DE ENVIO IMEDIATO;\n"
                          "      --aplic, a pasta do programa do TCE (as suas tabelas); --dados, a pasta dos arquivos\n"
                          "      do exercício; --log grava os achados da geração; --consultas, as suas consultas.\n"
                          "  orvek_gerar --valor-ano AAAA\n"
                          "      Mostra o valor resolvido do leiaute do exercício, uma linha por campo.\n"
                          "  orvek_gerar --piso CONSULTAS --banco ARQUIVO.FDB [--usuario USUÁRIO] [--confirmar]\n"
                          "              [--arquivos PASTA]\n"
                          "      Refaz as consultas gravadas com --consultas e mede o tempo delas.\n"
                          "  orvek_gerar --planos CONSULTAS --banco ARQUIVO.FDB [--usuario USUÁRIO]\n"
                          "      Confere os planos das consultas gravadas com --consultas.\n"
                          "  orvek_gerar --help\n"
                          "      Mostra esta ajuda.\n"
                          "Códigos de saída da geração: 0 concluída sem erros (advertências permitidas), 1 concluída\n"
                          "com erros, 2 a geração falhou, 3 argumentos recusados (nada foi gravado).\n");
}

int ExecutarGeracaoLinhaComando(const QStringList& argumentos, QTextStream& saida)
{
    if (argumentos.contains(QLatin1String("--help")) || argumentos.contains(QLatin1String("-h"))) {
        saida << TextoAjudaLinhaComando();
        saida.flush();
        return 0;
    }
    if (argumentos.value(0) == QLatin1String("--planos"))
        return ExecutarPlanosConsultas(argumentos, saida);
    Argumentos a;
    QString erro;
    if (!lerArgumentos(argumentos, a, erro)) {
        saida << erro << '\n';
        return 3;
    }
    const QString tipo = a.valores.value(QStringLiteral("--tipo"));
    TOpcoesGeracao opcoes;
    try {
        opcoes = opcoesDosArgumentos(a);
    } catch (const ErroGeracao& e) {
        saida << e.mensagem() << '\n';
        return 3;
    }
    const int ano = a.valores.value(QStringLiteral("--ano")).trimmed().toInt();

    ProgressoTexto progresso(saida);
    TLogGeracao log;
    TListaHash hash;
    int codigo = 0;
    QString resultado;
    std::optional<QList<TConsultaRegistrada>> consultasDaRodada; // --consultas of a finished run
    try {
        fb::ConnectParams parametros;
        parametros.database = a.valores.value(QStringLiteral("--banco"));
        parametros.user = a.valores.value(QStringLiteral("--usuario"));
        parametros.password = qEnvironmentVariable("ORVEK_FB_PASSWORD");
        fb::Attachment conexao(parametros);
        TBaseGeracaoFb base(conexao);
        const QString caminhoConsultas = a.valores.value(QStringLiteral("--consultas"));
        std::optional<TBaseRegistradora> registradora;
        if (!caminhoConsultas.isEmpty()) {
            registradora.emplace(base);
            progresso.registradora = &*registradora;
        }

        TAmbienteGeracao ambiente;
        ambiente.base = registradora ? static_cast<IBaseGeracao*>(&*registradora) : &base;
        ambiente.progresso = &progresso;
        ambiente.log = &log;
        ambiente.hash = &hash;
        ambiente.baixarArquivo = BaixarArquivoFluxo;
        // Folder paths end with the separator, as the form gives them.
        if (a.valores.contains(QStringLiteral("--aplic")))
            ambiente.pathAplic = QDir(a.valores.value(QStringLiteral("--aplic"))).absolutePath() + QLatin1Char('/');
        if (a.valores.contains(QStringLiteral("--dados")))
            ambiente.pastaDados = QDir(a.valores.value(QStringLiteral("--dados"))).absolutePath() + QLatin1Char('/');
        bool particaoOk = false;
        int particao = a.valores.value(QStringLiteral("--particao"), QStringLiteral("-1")).toInt(&particaoOk);
        // A database without partitions has none to filter on, whatever the row's DB holds
        // (the screens store -1 there): the run reads every row, as the form's does.
        if (particaoOk && particao >= 0 && !BaseComParticoes(base, parametros.user)) {
            saida << QStringLiteral("A base de dados não tem partições: a partição %1 informada em --particao foi "
                                    "desconsiderada, e a geração lê todos os registros (partição -1), como a tela "
                                    "de geração.")
                         .arg(particao)
                  << '\n';
            saida.flush();
            particao = -1;
        }
        if (particaoOk && particao >= 0)
            ambiente.filtraDB = [particao](const QString& alias, const QString& conectivo) {
                return QStringLiteral(" %1 %2.DB = %3 ").arg(conectivo, alias).arg(particao);
            };

        QObject dono;
        IDmGeracao* modulo = TDmGeracaoFactory::GetInstanciaDmGeracao(ano, &dono, ambiente);
        if (!modulo)
            throw ErroGeracao(
                QStringLiteral("Não há gerador de arquivos para o exercício %1.").arg(a.valores.value(QStringLiteral("--ano"))));
        // What the form offers and the database holds, checked before anything is written.
        PartidaGeracao::TPedidoRodada pedido;
        pedido.tipo = tipo;
        pedido.mes = a.valores.value(QStringLiteral("--mes"));
        pedido.entidade = a.valores.value(QStringLiteral("--entidade"));
        pedido.ano = a.valores.value(QStringLiteral("--ano"));
        pedido.dataEnvio = a.valores.value(QStringLiteral("--dtemp"));
        if (ambiente.filtraDB) {
            pedido.particao = QString::number(particao);
            pedido.filtraDB = ambiente.filtraDB;
        }
        if (const QString recusa = PartidaGeracao::VerificarPedido(base, pedido); !recusa.isEmpty()) {
            saida << recusa << '\n';
            saida.flush();
            return 3;
        }
        {
            // One run at a time on the database: refused here while another one goes on
            // (taken through the recorder, which keeps where the run takes and lets go of it).
            TTravaRodada trava(*ambiente.base);
            const QString pasta = opcoes.Valor(QStringLiteral("PATHXML"));
            if (!QDir().mkpath(pasta))
                throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(pasta)));
            modulo->Gera_Arquivos(opcoes);
        }
        // Written once the outcome is known, as the log is (below).
        if (registradora)
            consultasDaRodada = registradora->Consultas();
        const int erros = modulo->GetQuantidadeErrosGeral();
        const int advertencias = modulo->GetQuantidadeAdvertenciasGeral();
        if (erros > 0) {
            resultado = QStringLiteral("ERRO: %1 erro(s) e %2 advertência(s).").arg(erros).arg(advertencias);
            codigo = 1;
        } else if (advertencias > 0) {
            resultado = QStringLiteral("Advertências: %1 advertência(s).").arg(advertencias);
        } else {
            resultado = QStringLiteral("OK");
        }
    } catch (const ErroGeracao& e) {
        // the result stays the output's last line, whatever lines the message has
        resultado = QStringLiteral("FALHA: ") + emUmaLinha(e.mensagem());
        codigo = 2;
    } catch (const fb::Error& e) {
        // The embedded engine lets one program at a time open a database file.
        if (const QString semLeitura = orvek::app::MensagemSemDireitoDeLer(e, a.valores.value(QStringLiteral("--usuario")));
            !semLeitura.isEmpty())
            resultado = QStringLiteral("FALHA: ") + emUmaLinha(semLeitura);
        else if (e.has(fb::isc::already_opened))
            resultado = QStringLiteral("FALHA: A base de dados %1 já está aberta por outro programa neste computador "
                                       "(uma geração ou o sistema com o motor embutido). Feche-o e inicie a geração "
                                       "novamente, ou use a base de dados por um servidor Firebird.")
                            .arg(a.valores.value(QStringLiteral("--banco")));
        else
            resultado = QStringLiteral("FALHA: ") + emUmaLinha(PartidaGeracao::TextoFalhaGeracao(e));
        codigo = 2;
    } catch (const std::exception& e) {
        resultado = QStringLiteral("FALHA: ") + emUmaLinha(PartidaGeracao::TextoFalhaGeracao(e));
        codigo = 2;
    }

    for (const TRegistroLog& r : log.Registros())
        saida << r.tipo << '\t' << r.erro << '\t' << r.Arquivo << '\t' << r.linha << '\t' << r.problema << '\n';
    const QString caminhoLog = a.valores.value(QStringLiteral("--log"));
    if (!caminhoLog.isEmpty()) {
        // The run is over, its files and database writes are what the last line says: a log
        // that cannot be written changes none of it, and is said just above that line.
        try {
            log.Salvar(caminhoLog);
        } catch (const ErroGeracao& e) {
            saida << QStringLiteral("AVISO: o registro da geração (--log) não foi gravado, e a geração terminou como diz "
                                    "a linha seguinte: ")
                  << emUmaLinha(e.mensagem()) << '\n';
        }
    }
    if (consultasDaRodada) {
        // The same for the run's queries: a file that cannot be written changes nothing of the run.
        try {
            SalvarConsultasRegistradas(a.valores.value(QStringLiteral("--consultas")), *consultasDaRodada);
        } catch (const ErroGeracao& e) {
            saida << QStringLiteral("AVISO: as consultas da geração (--consultas) não foram gravadas, e a geração "
                                    "terminou como diz a linha seguinte: ")
                  << emUmaLinha(e.mensagem()) << '\n';
        }
    }
    saida << resultado << '\n';
    saida.flush();
    return codigo;
}
