#include "generation/geracaolinhacomando.h"

#include "generation/baixaarquivofluxo.h"
#include "generation/consultasregistradas.h"
#include "generation/dmgeracaofactory.h"
#include "generation/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/tipocarga.h"
#include "generation/partidageracao.h"
#include "generation/planosconsultas.h"
#include "platform/fb/attachment.h"

#include <QDir>
#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QTextStream>

#include <exception>
#include <optional>

namespace {

struct Argumentos {
    QHash<QString, QString> valores;
    QStringList opcoes;
    QStringList arquivos;
    bool todos = false;
};

bool lerArgumentos(const QStringList& args, Argumentos& a, QString& erro)
{
    static const QStringList comValor = {"--banco", "--usuario", "--ano", "--tipo", "--entidade", "--mes", "--dia",
                                         "--saida", "--log", "--dtemp", "--situacoes", "--particao",
                                         "--consultas", "--aplic", "--dados"};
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
class ProgressoTexto : public TGravadorProgresso {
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
            m_saida << linhas.at(linha).arquivo << '\t' << dados.registros << '\t' << dados.tamanho << '\t'
                    << dados.status << '\n';
    }

    TBaseRegistradora* registradora = nullptr; // --consultas: the run's main queries are kept

private:
    QTextStream& m_saida;
};

} // namespace

int ExecutarGeracaoLinhaComando(const QStringList& argumentos, QTextStream& saida)
{
    if (argumentos.value(0) == QLatin1String("--planos"))
        return ExecutarPlanosConsultas(argumentos, saida);
    Argumentos a;
    QString erro;
    if (!lerArgumentos(argumentos, a, erro)) {
        saida << erro << '\n';
        return 3;
    }
    const QString tipo = a.valores.value(QStringLiteral("--tipo"));
    // The form offers only known load types; here the text comes from outside, and an
    // unknown one would run nothing and still answer "OK".
    if (!TiposCarga::Buscar(tipo)) {
        QStringList conhecidos;
        for (const TTipoCarga& t : TiposCarga::Todos())
            conhecidos << t.texto;
        saida << QStringLiteral("Tipo de carga desconhecido: %1. Use um destes: %2.").arg(tipo, conhecidos.join(QStringLiteral(", "))) << '\n';
        return 3;
    }
    const QString prefixo = TiposCarga::Prefixo(tipo);
    // The exercise is a year; a text that is none is a bad argument like the others.
    bool anoOk = false;
    const QString textoAno = a.valores.value(QStringLiteral("--ano")).trimmed();
    const int ano = textoAno.toInt(&anoOk);
    if (!anoOk || textoAno.size() != 4 || ano <= 0) {
        saida << QStringLiteral("Exercício inválido: %1 (informe o ano com quatro algarismos, por exemplo 2026).")
                     .arg(a.valores.value(QStringLiteral("--ano")))
              << '\n';
        return 3;
    }
    // Only the files the form offers for the load in the exercise's layout: another
    // one would be answered as if it had been written. (An exercise without a
    // module is refused when the run starts.)
    if (TDmGeracaoFactory::Valor(TDmGeracaoFactory::AnoLayout(ano))) {
        const QStringList oferecidos = PartidaGeracao::ArquivosDoTipo(tipo, textoAno);
        for (const QString& tag : a.arquivos)
            if (!oferecidos.contains(tag)) {
                saida << QStringLiteral("O arquivo %1 não é oferecido para a carga %2 no exercício %3. Arquivos da "
                                        "carga: %4.")
                             .arg(tag, tipo, textoAno,
                                  oferecidos.isEmpty() ? QStringLiteral("nenhum") : oferecidos.join(QStringLiteral(", ")))
                      << '\n';
                return 3;
            }
    }

    TOpcoesGeracao opcoes;
    try {
        const QString pasta = QDir::toNativeSeparators(QDir(a.valores.value(QStringLiteral("--saida"))).absolutePath()
                                                       + QLatin1Char('/'));
        opcoes.SetValor(QStringLiteral("TIPOARQ"), tipo);
        opcoes.SetValor(QStringLiteral("ENTIDADE"), a.valores.value(QStringLiteral("--entidade")));
        opcoes.SetValor(QStringLiteral("PATHXML"), pasta);
        opcoes.SetValor(QStringLiteral("DIA"), a.valores.value(QStringLiteral("--dia"), QStringLiteral("00")));
        opcoes.SetValor(QStringLiteral("MES"), a.valores.value(QStringLiteral("--mes")));
        opcoes.SetValor(QStringLiteral("ANO"), a.valores.value(QStringLiteral("--ano")));
        opcoes.SetValor(QStringLiteral("DTEMP"), a.valores.value(QStringLiteral("--dtemp")));
        for (const TOpcoesGeracao::CampoTexto& c : TOpcoesGeracao::CamposTexto())
            if (c.tamanho == 1)
                opcoes.SetValor(QString::fromLatin1(c.nome), QStringLiteral("N"));
        opcoes.SetValor(QStringLiteral("Situacoes"),
                        a.valores.value(QStringLiteral("--situacoes"), QStringLiteral("0000000000000")));
        for (const QString& o : a.opcoes) {
            const qsizetype igual = o.indexOf(QLatin1Char('='));
            if (igual <= 0)
                throw ErroGeracao(QStringLiteral("Opção inválida: %1 (use CAMPO=VALOR).").arg(o));
            opcoes.SetValor(o.left(igual), o.mid(igual + 1));
        }
        if (!prefixo.isEmpty()) {
            for (const QString& f : TOpcoesGeracao::NomesFlags())
                if (f.startsWith(prefixo))
                    opcoes.SetFlag(f, a.todos);
            for (const QString& tag : a.arquivos) {
                if (!TOpcoesGeracao::DefineCampo(prefixo + tag))
                    throw ErroGeracao(QStringLiteral("O arquivo %1 não é oferecido para a carga %2.").arg(tag, tipo));
                opcoes.SetFlag(prefixo + tag, true);
            }
        }
    } catch (const ErroGeracao& e) {
        saida << e.mensagem() << '\n';
        return 3;
    }

    ProgressoTexto progresso(saida);
    TLogGeracao log;
    TListaHash hash;
    int codigo = 0;
    QString resultado;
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
        const int particao = a.valores.value(QStringLiteral("--particao"), QStringLiteral("-1")).toInt(&particaoOk);
        if (particaoOk && particao >= 0)
            ambiente.filtraDB = [particao](const QString& alias, const QString& conectivo) {
                return QStringLiteral(" %1 %2.DB = %3 ").arg(conectivo, alias).arg(particao);
            };

        QObject dono;
        IDmGeracao* modulo = anoOk ? TDmGeracaoFactory::GetInstanciaDmGeracao(ano, &dono, ambiente) : nullptr;
        if (!modulo)
            throw ErroGeracao(QStringLiteral("Não há gerador de arquivos para o exercício %1.")
                                  .arg(a.valores.value(QStringLiteral("--ano"))));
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
        // One run at a time on the database: refused here while another one goes on.
        TTravaRodada trava(base);
        const QString pasta = opcoes.Valor(QStringLiteral("PATHXML"));
        if (!QDir().mkpath(pasta))
            throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(pasta)));
        modulo->Gera_Arquivos(opcoes);
        if (registradora)
            SalvarConsultasRegistradas(caminhoConsultas, registradora->Consultas());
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
        resultado = QStringLiteral("FALHA: ") + e.mensagem();
        codigo = 2;
    } catch (const fb::Error& e) {
        // The embedded engine lets one program at a time open a database file.
        if (e.has(fb::isc::already_opened))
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
        // A log that cannot be written fails the run: nobody may read "OK" above a missing log.
        try {
            log.Salvar(caminhoLog);
        } catch (const ErroGeracao& e) {
            if (codigo == 2)
                saida << e.mensagem() << '\n';
            else
                resultado = QStringLiteral("FALHA: ") + e.mensagem();
            codigo = 2;
        }
    }
    saida << resultado << '\n';
    saida.flush();
    return codigo;
}
