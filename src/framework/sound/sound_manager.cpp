/*
 * Finds clips by key, keeps them in caches and starts them on four audio sources that are looked
 * up by tag. Music and effects go through Find, which loads on the first request and answers from
 * its cache afterwards; voice lines are loaded at each call. The tags and root paths have to be
 * set before the first play by name, since a null source plays nothing and the root path goes into
 * the file's path.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
namespace {

constexpr std::string_view kMUSIC_EXTENSION = ".ogg";
constexpr std::string_view kEFFECT_EXTENSION = ".wav";

SoundManager::Clip Load(std::string_view bundleName, const std::string& path, std::string_view extension) {
    // The qualified call picks the AssetStore's own Load, which is given the full file name,
    // extension included.
    auto clip = bundleName.empty() ? Resources::Get().AssetStore::Load<AudioClip>(path + std::string(extension))
                                   : ResourceManager::Instance().LoadBundle<AudioClip>(bundleName, path, extension);
    if (!clip) Warn("missing sound " + path);
    return clip;
}

AudioSource* FindSource(TextOrMember tag) {
    return UtilManager::Instance().FindObject<AudioSource>(tag);
}

// A missing source counts as switched off, so callers need no null check of their own.
bool IsOn(const AudioSource* source) {
    return source && source->Volume() != 0;
}

void PlayOnce(AudioSource* source, const SoundManager::Clip& clip, float volume) {
    // The switch is read before the volume is written. In the other order, a source at 0 would be
    // turned on by the very call that it should refuse.
    if (!clip || !IsOn(source)) return;
    source->SetVolume(volume);
    source->PlayOneShot(clip);
}

}  // namespace

SoundManager::Clip SoundManager::Find(Cache& cache, std::string_view bundleName, const std::string& rootPath,
                                      std::string_view key, std::string_view extension) {
    // An empty key means no sound, so it gives null without a warning or a cache entry.
    if (key.empty()) return nullptr;
    // The key alone identifies an entry, not the bundle or root path. Within one cache a key must
    // therefore stand for one clip, and a new root path affects only keys not yet cached.
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // A null clip is stored as well, so a missing sound is searched for and warned about once, not
    // at each play.
    return cache.emplace(key, Load(bundleName, rootPath + std::string(key), extension)).first->second;
}

void SoundManager::SetAudioSourceForBGMTag(TextOrMember tag) {
    m_AudioSourceForBGM = FindSource(tag);
}

void SoundManager::SetAudioSourceForEffectTag(TextOrMember tag) {
    m_AudioSourceForEffect = FindSource(tag);
}

void SoundManager::SetAudioSourceForTempTag(TextOrMember tag) {
    m_AudioSourceForTemp = FindSource(tag);
}

void SoundManager::SetAudioSourceForVoiceTag(TextOrMember tag) {
    m_AudioSourceForVoice = FindSource(tag);
}

void SoundManager::PlayBGM(TextOrMember bundleName, TextOrMember key) {
    PlayBGM(Find(m_DicOfBGM, bundleName, m_BGMRootPath, key, kMUSIC_EXTENSION));
}

void SoundManager::PlayBGM(const Clip& clip) {
    // The volume is not tested here, so music is started even on a source at 0.
    if (clip && m_AudioSourceForBGM) m_AudioSourceForBGM->PlayLooping(clip);
}

void SoundManager::StopBGM() {
    if (m_AudioSourceForBGM) m_AudioSourceForBGM->Stop();
}

void SoundManager::SetBGMVolume(float vol) {
    // Kept even without a source, because GetBGMVolume answers from this field and not from the
    // source.
    m_BGMVolume = vol;
    if (m_AudioSourceForBGM) m_AudioSourceForBGM->SetVolume(vol);
}

void SoundManager::PlayEffect(TextOrMember bundleName, TextOrMember key, float volume) {
    PlayEffect(Find(m_DicOfEffect, bundleName, m_EffectRootPath, key, kEFFECT_EXTENSION), volume);
}

void SoundManager::PlayEffect(const Clip& clip, float volume) {
    PlayOnce(m_AudioSourceForEffect, clip, volume);
}

void SoundManager::PlayEffectTemp(TextOrMember bundleName, TextOrMember key, float volume) {
    // Tested before Find, so a busy source costs no load. The clip comes from the cache that
    // PlayEffect uses, so either call can load it for the other.
    if (!m_AudioSourceForTemp || m_AudioSourceForTemp->IsPlaying()) return;
    PlayOnce(m_AudioSourceForTemp, Find(m_DicOfEffect, bundleName, m_EffectRootPath, key, kEFFECT_EXTENSION), volume);
}

void SoundManager::StopEffect() {
    if (m_AudioSourceForEffect) m_AudioSourceForEffect->Stop();
}

void SoundManager::SetEffectVolume(float vol) {
    if (m_AudioSourceForEffect) m_AudioSourceForEffect->SetVolume(vol);
}

void SoundManager::SetTempVolume(float vol) {
    if (m_AudioSourceForTemp) m_AudioSourceForTemp->SetVolume(vol);
}

float SoundManager::GetEffectVolume() const {
    // Read from the source itself, to which PlayOnce also writes, so this may be the volume of the
    // last effect instead of the last one set.
    return m_AudioSourceForEffect ? m_AudioSourceForEffect->Volume() : 0;
}

float SoundManager::PlayVoice(TextOrMember bundleName, std::string_view fileName, std::string_view extension) {
    // Stopping comes first, so the previous line ends even when the new one is muted or missing.
    StopVoice();
    if (!IsOn(m_AudioSourceForVoice)) return 0;

    // This goes past the caches, so a missing line is warned about at each call.
    const Clip clip = Load(bundleName, m_VoiceRootPath + std::string(fileName), extension);
    if (!clip) return 0;
    m_AudioSourceForVoice->PlayOneShot(clip);
    return clip->length;
}

void SoundManager::StopVoice() {
    if (m_AudioSourceForVoice) m_AudioSourceForVoice->Stop();
}

void SoundManager::PauseVoice() {
    if (m_AudioSourceForVoice) m_AudioSourceForVoice->Pause();
}

void SoundManager::ResumeVoice() {
    if (m_AudioSourceForVoice) m_AudioSourceForVoice->Resume();
}

bool SoundManager::IsPlayVoice() const {
    return m_AudioSourceForVoice && m_AudioSourceForVoice->IsPlaying();
}

void SoundManager::SetVoiceVolume(float vol) {
    if (m_AudioSourceForVoice) m_AudioSourceForVoice->SetVolume(vol);
}

void SoundManager::Clear() {
    StopBGM();
    StopEffect();
    StopVoice();
    // Emptying the caches also forgets failed loads, so a key that was missing is tried again at
    // its next play.
    m_DicOfBGM.clear();
    m_DicOfEffect.clear();
}

void PlayEffect(TextOrMember key) {
    SoundManager::Instance().PlayEffect(kBUNDLE::Effect, key);
}

}  // namespace Kelvarine
