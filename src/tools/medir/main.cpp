// orvek_medir: one screen, tool, print or file of the program timed on a database, without a
// window (offscreen), as scripts/bench.sh runs it:
//   orvek_medir --banco F.FDB --item ITEM [--particao 1] [--entidade 1] [--mes 12] [--arquivo X.XML]
// ITEM: ata ("Controle de Atas" opened), carona ("Código TCE para Carona" opened with its
// option), ajustes (the ledger corrections of the month with every check but the court's
// number and the renumbering), con90 (that check alone), detalhamento (the current-account
// detail print of the entity, every account), detalhamento-consultas (its reading alone),
// visualizador (the file opened in "Arquivos Padrão APLIC"), pacote and pacote-dataset (the
// file read alone, and read into a client dataset, without the window), indices (the program's own
// indexes created where missing, as the start does).
// Prints one line: item, milliseconds, rows, peak memory over the memory before it (KB), and
// the MD5 of what the item ends in (the rows listed, the ledger as corrected, the pages'
// texts): the same digest before and after a change of the code means the same result.
#include "annexes/detalhamento.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/objetosproprios.h"
#include "app/packet/packetreader.h"
#include "app/relatorio/motor.h"
#include "app/shared/mensagens.h"
#include "generation/framework/basegeracaofb.h"
#include "platform/fb/attachment.h"
#include "platform/alocacao.h"
#include "tools/ajustesdiario.h"
#include "tools/ui/editorescodigo.h"
#include "tools/ui/frmvisualiza.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>

#include <cstdio>

using namespace orvek;

namespace {

// Every message answered with its default button, none shown.
class SemMensagens : public MessagePresenter
{
public:
    MsgResultado apresenta(const Mensagem& m) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(m.texto));
        if (m.botaoPadrao != MsgResultado::Nenhum)
            return m.botaoPadrao;
        const auto botoes = BotoesEmOrdem(m.botoes);
        return botoes.isEmpty() ? MsgResultado::OK : ResultadoDoBotao(botoes.first());
    }
};

// KB of a line of /proc/self/status ("VmRSS", "VmHWM").
qint64 memoria(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(campo))
            return l.mid(qstrlen(campo) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The peak of resident memory starts again from the memory in use.
void zeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void hashDataset(QCryptographicHash& h, const app::TClientDataSet& cds)
{
    for (int r = 0; r < cds.recordCount(); ++r) {
        for (int c = 0; c < cds.fieldCount(); ++c) {
            h.addData(cds.valueAt(r, c).toStringOrEmpty().toUtf8());
            h.addData(QByteArrayView("\t"));
        }
        h.addData(QByteArrayView("\n"));
    }
}

// The partition's ledger and entities' locks and the entry-number generator as they stand.
QByteArray estadoDoLivro(app::TFDConnection& conexao)
{
    QCryptographicHash h(QCryptographicHash::Md5);
    conexao.emTrabalho([&h](app::UnidadeTrabalho& u) {
        for (const char* sql : {"SELECT * FROM CONDIA_TCE ORDER BY PK_CONDIA_TCE", "SELECT * FROM TABEMPRESA ORDER BY 1, 2",
                                "SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) FROM RDB$DATABASE"}) {
            for (const QList<fb::Value>& l : u.linhas(QString::fromLatin1(sql))) {
                for (const fb::Value& v : l) {
                    h.addData(v.toStringOrEmpty().toUtf8());
                    h.addData(QByteArrayView("\t"));
                }
                h.addData(QByteArrayView("\n"));
            }
        }
    });
    return h.result().toHex();
}

} // namespace

int main(int argc, char** argv)
{
    // Large blocks go back to the system once freed, from the first (platform/alocacao.h).
    alocacao::DevolveBlocosGrandesAoSistema();
    QApplication app(argc, argv);
    QHash<QString, QString> a;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2)
        a.insert(args.at(i), args.at(i + 1));
    const QString item = a.value(QStringLiteral("--item"));
    const QString banco = a.value(QStringLiteral("--banco"));
    if (item.isEmpty() || banco.isEmpty()) {
        std::fprintf(stderr, "uso: orvek_medir --banco ARQUIVO.FDB --item ITEM [--particao N] [--entidade N] [--mes MM] "
                             "[--arquivo ARQUIVO.XML]\n");
        return 2;
    }
    const int particao = a.value(QStringLiteral("--particao"), QStringLiteral("1")).toInt();
    const int entidade = a.value(QStringLiteral("--entidade"), QStringLiteral("1")).toInt();
    const int mes = a.value(QStringLiteral("--mes"), QStringLiteral("12")).toInt();
    SemMensagens semMensagens;
    setPresenter(&semMensagens);
    app::DatasetContext::instance().particaoSessao = [particao] { return particao; };
    // the ledger corrections run on the writers' layer, with the writers' condition
    const auto filtro = [particao](const QString& alias) {
        return app::TCadCli::CondicaoDaParticao(particao, alias, QStringLiteral("AND"));
    };
    try {
        fb::ConnectParams p;
        p.database = banco;
        p.user = QStringLiteral("SYSDBA");
        fb::Attachment att(p);
        app::TFDConnection conexao(att);
        QCryptographicHash h(QCryptographicHash::Md5);
        qint64 linhas = 0;
        QByteArray resultado;
        zeraPico();
        const qint64 antes = memoria("VmRSS");
        QElapsedTimer relogio;
        relogio.start();
        if (item == QLatin1String("ata") || item == QLatin1String("carona")) {
            tools::ContextoGrade ctx;
            ctx.conexao = &conexao;
            tools::TFrmEditorGrade f(
                item == QLatin1String("ata") ? tools::DescricaoControleAta() : tools::DescricaoFornecedorCarona(), ctx);
            f.show();
            linhas = f.Cds()->recordCount();
            hashDataset(h, *f.Cds());
            if (f.CdsDetalhe())
                hashDataset(h, *f.CdsDetalhe());
        } else if (item == QLatin1String("ajustes") || item == QLatin1String("con90")) {
            TBaseGeracaoFb base(att);
            tools::TAjustesDiario ajustes(base, filtro);
            tools::OpcoesAjuste o;
            o.entidade = entidade;
            o.tipoCarga = QStringLiteral("CARGA MENSAL");
            o.mes = mes;
            o.exercicio = 2026;
            o.con90 = true;
            if (item == QLatin1String("ajustes"))
                o.evento5R006 = o.independentes = o.divergentes = o.inscricao = o.tipoContrato = o.controleDividaAtiva
                    = o.decreto = true;
            // --passos: the checks named, alone (con90, evento, independentes, divergentes,
            // inscricao, contratos, decreto)
            if (a.contains(QStringLiteral("--passos"))) {
                const QStringList passos = a.value(QStringLiteral("--passos")).split(QLatin1Char(','));
                o.con90 = passos.contains(QStringLiteral("con90"));
                o.evento5R006 = passos.contains(QStringLiteral("evento"));
                o.independentes = passos.contains(QStringLiteral("independentes"));
                o.divergentes = passos.contains(QStringLiteral("divergentes"));
                o.inscricao = passos.contains(QStringLiteral("inscricao"));
                o.tipoContrato = passos.contains(QStringLiteral("contratos"));
                o.decreto = passos.contains(QStringLiteral("decreto"));
                o.controleDividaAtiva = false;
            }
            ajustes.Executar(o);
        } else if (item == QLatin1String("detalhamento") || item == QLatin1String("detalhamento-consultas")) {
            if (item == QLatin1String("detalhamento-consultas")) {
                anexos::PedidoDetalhamento pd;
                pd.tipoCarga = QStringLiteral("CARGA MENSAL");
                pd.mes = mes;
                pd.ano = 2026;
                pd.entidade = entidade;
                pd.contaDe = QStringLiteral("00000000000");
                pd.contaAte = QStringLiteral("99999999999");
                linhas = anexos::MontaDetalhamento(conexao, pd).size();
            } else {
                app::TClientDataSet assinatura(QStringLiteral("CdsAssinatura"));
                anexos::ContextoAnexos c;
                c.conexao = &conexao;
                c.exercicio = [] { return QStringLiteral("2026"); };
                c.opcaoContrato = [] { return QStringLiteral("P"); };
                c.assinatura = &assinatura;
                c.agora = [] { return QDateTime(QDate(2026, 12, 31), QTime(10, 0, 0)); };
                c.visualizar = [&](relatorio::TRelatorio& r) {
                    linhas = r.totalPaginas();
                    for (const relatorio::PaginaRelatorio& pg : r.paginas()) {
                        for (const relatorio::OperacaoDesenho& op : pg.operacoes)
                            h.addData(op.texto.toUtf8().append('\t'));
                        h.addData(QByteArrayView("\f"));
                    }
                };
                TdmAnexos impressao(c);
                impressao.ImprimirDetalhamento(QStringLiteral("CARGA MENSAL"),
                                               QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')),
                                               QStringLiteral("%1").arg(entidade, 4, 10, QLatin1Char('0')),
                                               QStringLiteral("00000000000"), QStringLiteral("99999999999"));
            }
        } else if (item == QLatin1String("visualizador")) {
            const QFileInfo arquivo(a.value(QStringLiteral("--arquivo")));
            tools::ContextoVisualiza ctx;
            ctx.pastaExecutavel = arquivo.absolutePath();
            ctx.pastaDados = arquivo.absolutePath();
            tools::TFrmVisualiza f(ctx);
            f.show();
            f.edtLocal->setText(arquivo.absolutePath() + QLatin1Char('/'));
            f.edtLocalExit();
            const auto itens = f.Lista->findItems(arquivo.fileName(), Qt::MatchExactly);
            if (itens.isEmpty())
                throw std::runtime_error("arquivo não listado");
            f.ListaClick(f.Lista->row(itens.first()));
            linhas = f.Cds()->recordCount();
            hashDataset(h, *f.Cds());
        } else if (item == QLatin1String("pacote") || item == QLatin1String("pacote-dataset")) {
            // The viewer's two steps alone: the file read, and read into a client dataset.
            const DataPacket pacote = loadPacketFile(a.value(QStringLiteral("--arquivo")));
            linhas = pacote.rowCount();
            if (item == QLatin1String("pacote-dataset")) {
                app::TClientDataSet cds(QStringLiteral("Cds"));
                cds.loadFromPacket(pacote);
                hashDataset(h, cds);
            }
        } else if (item == QLatin1String("indices")) {
            linhas = app::CriarIndicesDoPrograma(att).size();
        } else {
            std::fprintf(stderr, "item desconhecido: %s\n", qPrintable(item));
            return 2;
        }
        const qint64 ms = relogio.elapsed();
        const qint64 pico = memoria("VmHWM") - antes;
        resultado = item == QLatin1String("ajustes") || item == QLatin1String("con90") ? estadoDoLivro(conexao)
                                                                                       : h.result().toHex();
        QTextStream(stdout) << item << '\t' << ms << '\t' << linhas << '\t' << pico << '\t' << resultado << '\n';
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(item), e.what());
        return 1;
    }
    return 0;
}
